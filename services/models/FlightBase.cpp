/*
 * Compares flights in two ways: FlightsEqual asks whether two possibly absent records are the same
 * flight, by tag alone, while the SameMembers overloads ask whether their contents match. Each
 * overload ties one part's members into a tuple of references and compares the tuples, so no
 * member is copied. A member added to one of these types must be added to its tuple too, or a
 * difference in it goes unnoticed.
 */
#include "services/models/FlightBase.h"

#include <tuple>

namespace varnholm {

FlightBase::~FlightBase() = default;

bool FlightsEqual(const FlightBase* a, const FlightBase* b) {
    // Two null pointers count as equal here; a single null falls through and gives false below.
    if (a == b) {
        return true;
    }
    return a && b && a->Equals(b);
}

bool SameMembers(const FlightTexts& a, const FlightTexts& b) {
    const auto members = [](const FlightTexts& f) {
        return std::tie(f.FlightNumber, f.HomeAirport, f.FlightRouteCodes, f.FlightRouteAirports, f.PublicRemarkCode,
                        f.PublicRemarkText, f.CodeShareFlights);
    };
    return members(a) == members(b);
}

bool SameMembers(const FlightBase& a, const FlightBase& b) {
    const auto members = [](const FlightBase& f) {
        return std::tie(f.Tag, f.PushTag, f.ScheduledTime, f.EstimatedTime, f.TouchdownTime);
    };
    // The casts select the FlightTexts overload; without them the call would resolve to this same
    // function and recurse without end.
    return members(a) == members(b) &&
           SameMembers(static_cast<const FlightTexts&>(a), static_cast<const FlightTexts&>(b));
}

bool SameMembers(const IArrivalFlight& a, const IArrivalFlight& b) {
    const auto members = [](const IArrivalFlight& f) {
        return std::tie(f.Belt, f.ApproachTime, f.FirstBagOnBelt, f.LastBagOnBelt, f.ArrivalTerminal);
    };
    return members(a) == members(b);
}

bool SameMembers(const IDepartureFlight& a, const IDepartureFlight& b) {
    const auto members = [](const IDepartureFlight& f) {
        return std::tie(f.Gate, f.CheckinMin, f.CheckinMax, f.BoardingTime, f.PreviousGate, f.DepartureTerminal);
    };
    return members(a) == members(b);
}

}  // namespace varnholm
