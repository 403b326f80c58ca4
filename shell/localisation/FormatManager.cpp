/*
 * Turns dates, time spans, cent amounts and fractions into display text. Fixed-pattern dates go
 * through Invariant and read the same in each language, while abbreviated dates and prices take
 * their locale from the loaded language. The package is held by reference and asked again on each
 * call, so it must outlive this object, and a language change shows in the next text produced.
 */
#include "shell/localisation/FormatManager.h"

#include "shell/localisation/CultureCode.h"
#include "shell/util/ManagerRegistry.h"

#include <cfenv>
#include <cmath>

namespace varnholm {
namespace {

QString TwoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The C locale keeps the device's language and regional settings out of the result.
QString Invariant(const QDateTime& dateTime, const char* format) {
    return QLocale::c().toString(dateTime, QString::fromLatin1(format));
}

}  // namespace

std::shared_ptr<FormatManager> FormatManager::Instance() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    // Null when there is no current registry, so callers must check the result.
    return registry ? registry->Get<FormatManager>() : nullptr;
}

QString FormatManager::TextOf(const char* key) const {
    const QString name = QString::fromLatin1(key);
    // A key without a text is shown as the key itself.
    return package_.Text(name).value_or(name);
}

QString FormatManager::GetAbbreviation(AbbreviationType type) const {
    switch (type) {
    case AbbreviationType::DAY: return TextOf("Format.Abbreviations.Day");
    case AbbreviationType::HOUR: return TextOf("Format.Abbreviations.Hour");
    case AbbreviationType::MINUTE: return TextOf("Format.Abbreviations.Minute");
    case AbbreviationType::SECOND: return TextOf("Format.Abbreviations.Second");
    }
    // Reached only by a value cast from outside the enum, which gives an empty string.
    return {};
}

QString FormatManager::AbbreviatedDateString(const QDateTime& dateTime) const {
    const QLocale locale = SpecificCultureLocale(package_.LoadedLanguageCode());
    return locale.toString(dateTime, QString::fromLatin1(_abbreviatedDateFormat));
}

QString FormatManager::LongDateString(const QDateTime& dateTime) const {
    return Invariant(dateTime, _longDateFormat);
}

QString FormatManager::ShortDateString(const QDateTime& dateTime) const {
    return Invariant(dateTime, _shortDateFormat);
}

QString FormatManager::ShortDateTimeString(const QDateTime& dateTime) const {
    return Invariant(dateTime, _shortDateTimeFormat);
}

QString FormatManager::HoursAndMinutesString(const QDateTime& dateTime) const {
    return Invariant(dateTime, _hoursAndMinutesFormat);
}

QString FormatManager::TimeDurationString(std::chrono::milliseconds timeSpan) const {
    // A span that has already run out reads as nothing left, never as negative time.
    const std::int64_t totalSeconds = std::max<std::int64_t>(timeSpan.count(), 0) / 1000;
    // The division has already dropped the milliseconds, so 86,399,999 ms is 86,399 seconds and
    // still counts as 0 days.
    const std::int64_t days = totalSeconds / 86400;
    const std::int64_t hours = (totalSeconds / 3600) % 24;
    if (days <= 0) {
        // A span of 3,725,999 ms is 3,725 seconds and reads "01:02:05".
        return QStringLiteral("%1:%2:%3")
            .arg(totalSeconds / 3600, 2, 10, QLatin1Char('0'))
            .arg((totalSeconds / 60) % 60, 2, 10, QLatin1Char('0'))
            .arg(totalSeconds % 60, 2, 10, QLatin1Char('0'));
    }
    // Minutes and seconds are dropped, not rounded: 1 day, 2 hours and 59 minutes shows 1 day and
    // 2 hours.
    return QStringLiteral("%1%2 %3%4")
        .arg(days)
        .arg(GetAbbreviation(AbbreviationType::DAY))
        .arg(hours)
        .arg(GetAbbreviation(AbbreviationType::HOUR));
}

QString FormatManager::DateTimeIntervalString(const QDateTime& earliest, const QDateTime& latest) const {
    return QStringLiteral("%1, %2:%3 - %4:%5")
        .arg(LongDateString(earliest), TwoDigits(earliest.time().hour()), TwoDigits(earliest.time().minute()),
             TwoDigits(latest.time().hour()), TwoDigits(latest.time().minute()));
}

QString FormatManager::DateIntervalString(const QDateTime& startDate, const QDateTime& endDate) const {
    return QStringLiteral("%1 - %2").arg(LongDateString(startDate), LongDateString(endDate));
}

QString FormatManager::GetPriceString(std::int64_t priceInCents, bool includeCents) const {
    const QLocale locale = SpecificCultureLocale(package_.LoadedLanguageCode());
    const bool negative = priceInCents < 0;
    // Magnitude in unsigned arithmetic, so that the lowest value cannot overflow.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(priceInCents) + 1 : static_cast<std::uint64_t>(priceInCents);
    QString amount;
    if (includeCents) {
        // Built by hand without a thousands separator: 123456 cents gives "1234,56 €" in Finnish.
        // The cents are padded, so 1205 ends in "05".
        amount = QString::number(magnitude / 100) + locale.decimalPoint() +
                 QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    } else {
        // 1249 cents gives 12 and 1250 gives 13; the sign is added later, so -1250 rounds to -13.
        amount = QString::number((magnitude + 50) / 100);  // half away from zero
    }
    // The sign depends on the rounded amount, so that no negative zero appears: without cents, -49
    // gives "0 €", while -50 keeps its sign and shows 1.
    const bool showsSign = negative && (includeCents ? magnitude > 0 : (magnitude + 50) / 100 > 0);
    return (showsSign ? locale.negativeSign() : QString()) + amount + QStringLiteral(" €");
}

QString FormatManager::GetDiscountString(double discountPercentage) const {
    const int previous = std::fegetround();
    // std::nearbyint follows the thread's current rounding mode, so the mode is set for this one
    // call and then restored for other code. A fraction of 0.125 is 12.5 and gives "12%", while
    // 0.375 is 37.5 and gives "38%".
    std::fesetround(FE_TONEAREST);
    const double whole = std::nearbyint(discountPercentage * 100.0);
    std::fesetround(previous);
    return QStringLiteral("%1%").arg(static_cast<long long>(whole));
}

}  // namespace varnholm
