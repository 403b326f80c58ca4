#pragma once

#include "platform/rx/Observable.h"
#include "travel/flights/FlightsResult.h"

namespace varnholm {

/// Keeps the departures, arrivals and followed flights fresh while the flights screen lives.
/// The streams are hot: a subscriber sees only what is published after it subscribed.
class IFlightsPollingService {
public:
    virtual ~IFlightsPollingService() = default;
    virtual rx::Observable<FlightsResult> Arrivals() const = 0;
    virtual rx::Observable<FlightsResult> Departures() const = 0;
    virtual rx::Observable<FlightsResult> MyFlights() const = 0;
    virtual void ForceLoadArrivals() = 0;
    virtual void ForceLoadDepartures() = 0;
    virtual void ForceLoadMyFlights() = 0;
    virtual void StopPolling() = 0;
};

}  // namespace varnholm
