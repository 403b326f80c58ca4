/*
 * Maps language codes to the enum and back through the two code constants.
 */
#include "services/backend/SupportedAppLanguage.h"

namespace varnholm::SupportedAppLanguageExtensions {

SupportedAppLanguage ToSupportedAppLanguage(const QString& languageCode) {
    // Normalised once for both comparisons: " FI " becomes "fi" and matches, while "en-GB" stays
    // whole and ends as Unknown.
    const QString code = languageCode.trimmed().toLower();
    if (code == QLatin1String(EnglishCode)) {
        return SupportedAppLanguage::English;
    }
    if (code == QLatin1String(FinnishCode)) {
        return SupportedAppLanguage::Finnish;
    }
    return SupportedAppLanguage::Unknown;
}

std::optional<QString> To2LetterCode(SupportedAppLanguage language) {
    switch (language) {
    case SupportedAppLanguage::English: return QString::fromLatin1(EnglishCode);
    case SupportedAppLanguage::Finnish: return QString::fromLatin1(FinnishCode);
    // Takes Unknown and values cast from outside the enum.
    default: return std::nullopt;
    }
}

}  // namespace varnholm::SupportedAppLanguageExtensions
