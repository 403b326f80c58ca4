#pragma once

#include "services/models/FlightBase.h"

#include <memory>

namespace varnholm {

class Flight;

/// An element of the backend's arrivals list.
struct Arrival : FlightBase, IArrivalFlight {
    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        FlightBase::Fields(v, self);
        IArrivalFlight::Fields(v, self);
    }
};

/// An element of the backend's departures list.
struct Departure : FlightBase, IDepartureFlight {
    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        FlightBase::Fields(v, self);
        IDepartureFlight::Fields(v, self);
    }
};

namespace Flights {

/// An element of the backend's followed-flights list: either kind, told apart by `IsDeparture`.
struct Flight : FlightBase, IArrivalFlight, IDepartureFlight {
    bool IsDeparture = false;

    /// A DepartureFlight when `IsDeparture`, else an ArrivalFlight; both not local.
    std::shared_ptr<varnholm::Flight> ToSpecificFlight() const;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        FlightBase::Fields(v, self);
        IArrivalFlight::Fields(v, self);
        IDepartureFlight::Fields(v, self);
        v("is_departure", self.IsDeparture);
    }
};

}  // namespace Flights

/// The body that follows a flight.
struct MyFlight {
    QString FlightTag;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("flightTag", self.FlightTag);
    }
};

}  // namespace varnholm
