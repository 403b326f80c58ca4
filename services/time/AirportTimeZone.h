#pragma once

#include <QDateTime>
#include <QString>

namespace varnholm {

/// The airport's time zone. The platform's zone database has no entry for it, so the zone is the
/// built-in rule: UTC+2, with daylight time (+1 h) from the last Sunday of March at 01:00 UTC to the
/// last Sunday of October at 00:00 UTC. Airport-local values are wall-clock times carrying the
/// zone's offset at that instant, whatever the device's own zone.
class AirportTimeZone {
public:
    static constexpr const char* Id = "Custom Varnholm Time";
    static constexpr const char* DisplayName = "Varnholm Time";
    static constexpr const char* StandardName = "Varnholm Time";
    static constexpr const char* DaylightName = "Varnholm DST";
    /// The name the zone would carry in a platform zone database; no database has it.
    static constexpr const char* DatabaseName = "Europe/Varnholm";

    /// The offset from UTC, in seconds, at a UTC instant.
    static int OffsetAtUtc(const QDateTime& utc);

    /// Whether the zone is on daylight time: at an instant for a UTC value, else at that wall-clock time.
    static bool IsDaylightSavingsTime(const QDateTime& dateTime);

    /// UTC to airport wall-clock time; the unset date-time (0001-01-01 00:00) is returned unchanged.
    static QDateTime UTCToVarnholmTime(const QDateTime& utcDateTime);

    /// Airport wall-clock time (its date and time fields, whatever its zone) to UTC; the unset date-time
    /// is returned unchanged. A wall time skipped by the spring change counts as standard time; one
    /// repeated in autumn is its first occurrence.
    static QDateTime VarnholmTimeToUTC(const QDateTime& varnholmDateTime);
};

}  // namespace varnholm
