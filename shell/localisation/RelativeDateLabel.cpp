/*
 * Words a date by its distance in calendar days from a given today, and looks up texts without
 * failing on a missing key. Both functions keep no state and read from the package passed in.
 */
#include "shell/localisation/RelativeDateLabel.h"

#include <QLocale>

namespace varnholm {

QString RelativeDateLabel::GetDateTitle(const QDateTime& date, const QDate& serverToday,
                                        const LocalizationPackage& package, bool useDateOnExtremes,
                                        const QString& dateFormat) {
    const auto text = [&package](const char* key) {
        const QString name = QString::fromLatin1(key);
        return package.Text(name).value_or(name);
    };
    // Positive for a date after today: with today 10 May, 11 May gives 1 and 8 May gives -2. The
    // time of day plays no part, so 00:05 tomorrow is already "Tomorrow".
    const qint64 days = serverToday.daysTo(date.date());
    switch (days) {
    case -1: return text("DateLabel.Yesterday");
    case 0: return text("DateLabel.Today");
    case 1: return text("DateLabel.Tomorrow");
    default: break;
    }
    if (useDateOnExtremes) {
        // "d" and "D" name the culture's short and long dates; anything else is a pattern of its own.
        const QLocale culture = QLocale::system();
        if (dateFormat == QLatin1String("d")) {
            return culture.toString(date.date(), QLocale::ShortFormat);
        }
        if (dateFormat == QLatin1String("D")) {
            return culture.toString(date.date(), QLocale::LongFormat);
        }
        return culture.toString(date.date(), dateFormat);
    }
    // The switch has dealt with -1 to 1, so days is at most -2 or at least 2 here.
    return text(days < 0 ? "DateLabel.Earlier" : "DateLabel.Later");
}

std::optional<QString> LanguageManagerExtensions::GetTextValueSafe(const LocalizationPackage& package,
                                                                   const std::optional<QString>& key) {
    if (!key) {
        return std::nullopt;
    }
    return package.Text(*key);
}

}  // namespace varnholm
