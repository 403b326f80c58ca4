/*
 * Converts between UTC and airport wall-clock time by computing the two yearly changeover instants
 * instead of asking a zone database. Every conversion rests on one test, whether a UTC instant
 * lies in the daylight period; wall-clock input is first turned into a candidate UTC instant.
 */
#include "services/time/AirportTimeZone.h"

#include "platform/time/DateTime.h"

#include <QTimeZone>

namespace varnholm {

namespace {

constexpr int kStandardOffset = 2 * 3600;
constexpr int kDaylightOffset = 3 * 3600;

QDate LastSunday(int year, int month) {
    QDate day(year, month, QDate(year, month, 1).daysInMonth());
    // Steps back from the month's last day. 31 October 2024 is a Thursday, day 4, which gives the
    // 27th; a Sunday gives 7 % 7 = 0 and stays.
    return day.addDays(-(day.dayOfWeek() % 7));  // Qt counts Monday 1 .. Sunday 7
}

constexpr qint64 kMsPerHour = 3600 * 1000;
constexpr qint64 kMsPerDay = 24 * kMsPerHour;
constexpr qint64 kUnixEpochJulianDay = 2440588;

/// Milliseconds since the epoch at `hour`:00 UTC of `day`. Plain arithmetic: the flight lists
/// convert thousands of times per poll, and a date-time built in a zone costs far more.
qint64 UtcMsAt(const QDate& day, int hour) {
    return (day.toJulianDay() - kUnixEpochJulianDay) * kMsPerDay + hour * kMsPerHour;
}

// The value must be in UTC, as the year is read from its own date. The start instant counts as
// daylight, the end instant does not.
bool IsDaylightAtUtc(const QDateTime& utc) {
    const int year = utc.date().year();
    const qint64 instant = utc.toMSecsSinceEpoch();
    return instant >= UtcMsAt(LastSunday(year, 3), 1) && instant < UtcMsAt(LastSunday(year, 10), 0);
}

bool IsUnset(const QDateTime& value) {
    return !value.isValid() || (value.date() == QDate(1, 1, 1) && value.time() == QTime(0, 0));
}

}  // namespace

int AirportTimeZone::OffsetAtUtc(const QDateTime& utc) {
    return IsDaylightAtUtc(utc.toUTC()) ? kDaylightOffset : kStandardOffset;
}

bool AirportTimeZone::IsDaylightSavingsTime(const QDateTime& dateTime) {
    if (dateTime.timeSpec() == Qt::UTC) {
        return IsDaylightAtUtc(dateTime);
    }
    return IsDaylightAtUtc(VarnholmTimeToUTC(dateTime));
}

QDateTime AirportTimeZone::UTCToVarnholmTime(const QDateTime& utcDateTime) {
    if (IsUnset(utcDateTime)) {
        return utcDateTime;
    }
    const QDateTime utc = utcDateTime.toUTC();
    return utc.toOffsetFromUtc(OffsetAtUtc(utc));
}

QDateTime AirportTimeZone::VarnholmTimeToUTC(const QDateTime& varnholmDateTime) {
    if (IsUnset(varnholmDateTime)) {
        return varnholmDateTime;
    }
    const QDateTime wall(varnholmDateTime.date(), varnholmDateTime.time(), QTimeZone::utc());
    // Tries daylight time first, which settles both odd hours. On 31 March 2024, 03:30 becomes
    // 00:30 UTC, before the change, so the standard offset gives 01:30 UTC. On 27 October, 02:30
    // becomes 23:30 UTC the day before, still daylight, hence the first occurrence.
    const QDateTime asDaylight = wall.addSecs(-kDaylightOffset);
    if (IsDaylightAtUtc(asDaylight)) {
        return asDaylight;
    }
    return wall.addSecs(-kStandardOffset);
}

}  // namespace varnholm
