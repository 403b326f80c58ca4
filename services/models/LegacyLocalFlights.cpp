/*
 * Converts flights between UTC records and the saved form with airport-local times. The
 * constructors turn UTC into local time once, and the getters turn it back on each call. An absent
 * time is held as MinDateTime and comes back as an empty optional. The identity is computed, so
 * changing the scheduled time or flight number changes the tag.
 */
#include "services/models/LegacyLocalFlights.h"

#include "services/time/AirportTimeZone.h"

namespace varnholm {

namespace {

QDateTime ToLocal(const QDateTime& utc) {
    return AirportTimeZone::UTCToVarnholmTime(utc);
}

QDateTime ToLocal(const std::optional<QDateTime>& utc) {
    return utc ? ToLocal(*utc) : MinDateTime();
}

// The unset value is tested before converting, because a shifted MinDateTime would no longer be
// recognised as absent.
std::optional<QDateTime> ToUtc(const QDateTime& local) {
    return IsMinDateTime(local) ? std::nullopt : std::optional(AirportTimeZone::VarnholmTimeToUTC(local));
}

}  // namespace

// The record's own Tag and PushTag are not taken over; both are computed again from the copied
// members.
FlightBaseLocal::FlightBaseLocal(const FlightBase& record)
    : FlightTexts(record),
      ScheduledTimeVarnholm(ToLocal(record.ScheduledTime)),
      EstimatedTimeVarnholm(ToLocal(record.EstimatedTime)),
      TouchdownTimeVarnholm(ToLocal(record.TouchdownTime)) {}

QString FlightBaseLocal::Tag() const {
    // Flight XY123 scheduled at 09:30 UTC on 1 May 2024 gives "2024-05-01T09:30:00Z-XY123". The Z
    // is literal text in the format, so the time has to be in UTC before it is printed.
    return ScheduledTime().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")) + QLatin1Char('-') + FlightNumber;
}

QString FlightBaseLocal::PushTag() const {
    return Tag().replace(QLatin1Char(':'), QLatin1Char('-'));
}

QDateTime FlightBaseLocal::ScheduledTime() const {
    return AirportTimeZone::VarnholmTimeToUTC(ScheduledTimeVarnholm);
}
std::optional<QDateTime> FlightBaseLocal::EstimatedTime() const {
    return ToUtc(EstimatedTimeVarnholm);
}
std::optional<QDateTime> FlightBaseLocal::TouchdownTime() const {
    return ToUtc(TouchdownTimeVarnholm);
}

// The approach time takes the plain conversion; the two bag times are optional and go through the
// overload that maps absent to MinDateTime.
ArrivalFlightLocal::ArrivalFlightLocal(const FlightBase& record, const IArrivalFlight& arrival)
    : FlightBaseLocal(record),
      Belt(arrival.Belt),
      ApproachTimeVarnholm(ToLocal(arrival.ApproachTime)),
      FirstBagOnBeltVarnholm(ToLocal(arrival.FirstBagOnBelt)),
      LastBagOnBeltVarnholm(ToLocal(arrival.LastBagOnBelt)),
      ArrivalTerminal(arrival.ArrivalTerminal) {}

DepartureFlightLocal::DepartureFlightLocal(const FlightBase& record, const IDepartureFlight& departure)
    : FlightBaseLocal(record),
      Gate(departure.Gate),
      CheckinMin(departure.CheckinMin),
      CheckinMax(departure.CheckinMax),
      BoardingTimeVarnholm(ToLocal(departure.BoardingTime)),
      PreviousGate(departure.PreviousGate),
      DepartureTerminal(departure.DepartureTerminal) {}

}  // namespace varnholm
