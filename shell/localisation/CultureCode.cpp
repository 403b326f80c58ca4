/*
 * Reduces any culture text to one of two supported cultures and maps that code to its QLocale, so
 * that the code and the locale cannot disagree.
 */
#include "shell/localisation/CultureCode.h"

#include "shell/util/Debug.h"

namespace varnholm {

QString GetSpecificCultureCode(const QString& neutralCultureString) {
    // The device reports cultures such as "en-gb", "en-us" or "fi-fi"; the language's two letters decide.
    const QString lower = neutralCultureString.toLower();
    // Only the beginning is compared, so "EN", "en-us" and "en_AU" all match.
    if (lower.startsWith(QLatin1String("en"))) {
        return QStringLiteral("en-GB");
    }
    // Gives the same code as the fallback, but without logging the culture as unsupported.
    if (lower.startsWith(QLatin1String("fi"))) {
        return QStringLiteral("fi-FI");
    }
    Debug::Log(QStringLiteral("The given culture string ('") + neutralCultureString +
               QStringLiteral("') is not supported by the app. Falling back to fi-FI."));
    return QStringLiteral("fi-FI");
}

QLocale SpecificCultureLocale(const QString& neutralCultureString) {
    return GetSpecificCultureCode(neutralCultureString) == QLatin1String("en-GB")
               ? QLocale(QLocale::English, QLocale::UnitedKingdom)
               : QLocale(QLocale::Finnish, QLocale::Finland);
}

}  // namespace varnholm
