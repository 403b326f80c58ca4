#pragma once

#include "platform/json/JsonField.h"
#include "platform/time/DateTime.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <functional>
#include <optional>

namespace varnholm {

/// The texts of a flight, the same in every record that was ever stored, under the same keys.
struct FlightTexts {
    QString FlightNumber;
    QString HomeAirport;
    QString FlightRouteCodes;
    QString FlightRouteAirports;
    QString PublicRemarkCode;
    QString PublicRemarkText;
    QString CodeShareFlights;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("flightNumber", self.FlightNumber);
        v("homeAirport", self.HomeAirport);
        v("flightRouteCodes", self.FlightRouteCodes);
        v("flightRouteAirports", self.FlightRouteAirports);
        v("publicRemarkCode", self.PublicRemarkCode);
        v("publicRemarkText", self.PublicRemarkText);
        v("codeShareFlights", self.CodeShareFlights);
    }
};

/// What every flight record carries, backend record or the app's own. A flight is its `Tag`:
/// two records with equal tags are the same flight. Times are UTC.
class FlightBase : public FlightTexts {
public:
    QString Tag;
    QString PushTag;
    QDateTime ScheduledTime = MinDateTime();
    std::optional<QDateTime> EstimatedTime;
    std::optional<QDateTime> TouchdownTime;

    FlightBase() = default;
    FlightBase(const FlightBase&) = default;
    FlightBase& operator=(const FlightBase&) = default;
    virtual ~FlightBase();

    /// True when `other` is present and has the same tag (two absent tags are equal).
    bool Equals(const FlightBase* other) const { return other && Tag == other->Tag; }
    bool operator==(const FlightBase& other) const { return Equals(&other); }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("tag", self.Tag);
        v("pushTag", self.PushTag);
        FlightTexts::Fields(v, self);
        v("scheduledTime", self.ScheduledTime);
        v("estimatedTime", self.EstimatedTime);
        v("touchdownTime", self.TouchdownTime);
    }
};

/// The read interface of every flight record is the base itself: every record derives from it.
using IFlightBase = FlightBase;

/// Equality of possibly absent flights: the same object, or both present with equal tags.
bool FlightsEqual(const FlightBase* a, const FlightBase* b);

/// The members that every arrival record carries besides FlightBase's.
struct IArrivalFlight {
    int Belt = 0;
    QDateTime ApproachTime = MinDateTime();
    std::optional<QDateTime> FirstBagOnBelt;
    std::optional<QDateTime> LastBagOnBelt;
    QString ArrivalTerminal;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("belt", self.Belt);
        v("approachTime", self.ApproachTime);
        v("firstBagOnBelt", self.FirstBagOnBelt);
        v("lastBagOnBelt", self.LastBagOnBelt);
        v("arrivalTerminal", self.ArrivalTerminal);
    }
};

/// The members that every departure record carries besides FlightBase's.
struct IDepartureFlight {
    QString Gate;
    std::optional<int> CheckinMin;
    std::optional<int> CheckinMax;
    QDateTime BoardingTime = MinDateTime();
    QString PreviousGate;
    QString DepartureTerminal;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        FieldsWith(v, self, self.BoardingTime);
    }

    /// The departure's keys, with the boarding time read from or written to `boardingTime`: a
    /// stored record of an earlier version keeps it in a member of another name.
    template <class V, class Self, class Time>
    static void FieldsWith(V& v, Self& self, Time& boardingTime) {
        v("gate", self.Gate);
        v("checkin_min", self.CheckinMin);
        v("checkin_max", self.CheckinMax);
        v("boardingTime", boardingTime);
        v("previousGate", self.PreviousGate);
        v("departureTerminal", self.DepartureTerminal);
    }
};

/// Whether every member is equal, where == compares flights by their tags only. A record of both
/// kinds compares its parts one at a time.
bool SameMembers(const FlightTexts& a, const FlightTexts& b);
bool SameMembers(const FlightBase& a, const FlightBase& b);
bool SameMembers(const IArrivalFlight& a, const IArrivalFlight& b);
bool SameMembers(const IDepartureFlight& a, const IDepartureFlight& b);

}  // namespace varnholm

template <>
struct std::hash<varnholm::FlightBase> {
    std::size_t operator()(const varnholm::FlightBase& flight) const noexcept { return qHash(flight.Tag); }
};
