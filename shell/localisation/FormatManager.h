#pragma once

#include "shell/localisation/LocalizationPackage.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>

namespace varnholm {

/// The shared formats of dates, times, durations, intervals, prices and discounts. Dates are shown
/// as given: no format converts time zones. Owned by the app object.
class FormatManager {
public:
    enum class AbbreviationType { DAY = 0, HOUR = 1, MINUTE = 2, SECOND = 3 };

    explicit FormatManager(const LocalizationPackage& package) : package_(package) {}

    /// The running app's formats.
    static std::shared_ptr<FormatManager> Instance();

    QString GetAbbreviation(AbbreviationType type) const;
    /// "dd MMM yyyy" with the month abbreviation of the loaded language.
    QString AbbreviatedDateString(const QDateTime& dateTime) const;
    QString LongDateString(const QDateTime& dateTime) const;
    QString ShortDateString(const QDateTime& dateTime) const;
    QString ShortDateTimeString(const QDateTime& dateTime) const;
    QString HoursAndMinutesString(const QDateTime& dateTime) const;
    /// "hh:mm:ss" under a day, else days and hours with their abbreviations; a negative span is "00:00:00".
    QString TimeDurationString(std::chrono::milliseconds timeSpan) const;
    /// "dd.MM.yyyy, hh:mm - hh:mm"; the date of `latest` is not shown.
    QString DateTimeIntervalString(const QDateTime& earliest, const QDateTime& latest) const;
    QString DateIntervalString(const QDateTime& startDate, const QDateTime& endDate) const;
    /// The amount in euros in the loaded language's number format, followed by " €".
    QString GetPriceString(std::int64_t priceInCents, bool includeCents = true) const;
    /// The fraction as a whole percentage, a half going to the even neighbour.
    QString GetDiscountString(double discountPercentage) const;

private:
    static constexpr const char* _shortDateFormat = "dd.MM.";
    static constexpr const char* _longDateFormat = "dd.MM.yyyy";
    static constexpr const char* _abbreviatedDateFormat = "dd MMM yyyy";
    static constexpr const char* _shortDateTimeFormat = "dd.MM.yy, HH:mm";
    static constexpr const char* _hoursAndMinutesFormat = "HH:mm";

    QString TextOf(const char* key) const;

    const LocalizationPackage& package_;
};

}  // namespace varnholm
