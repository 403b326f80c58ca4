#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/time/Clock.h"
#include "services/models/ArrivalFlight.h"
#include "services/models/DepartureFlight.h"
#include "travel/flights/IFlightsPollingService.h"

#include <QHash>
#include <QString>

#include <chrono>
#include <functional>

namespace varnholm {

/// Polls the two boards and the followed flights every 30 s from construction on. A failed fetch
/// publishes its failure and stops that list's poll until its force-load; the others go on.
class FlightsPollingService final : public IFlightsPollingService {
public:
    static constexpr std::chrono::seconds RefreshInterval{30};

    FlightsPollingService(Clock& clock, IFlightBoard& board, IFollowedFlights& followed, ITravelAnalytics& analytics);
    ~FlightsPollingService() override;

    rx::Observable<FlightsResult> Arrivals() const override { return arrivals_.AsObservable(); }
    rx::Observable<FlightsResult> Departures() const override { return departures_.AsObservable(); }
    rx::Observable<FlightsResult> MyFlights() const override { return myFlights_.AsObservable(); }
    void ForceLoadArrivals() override;
    void ForceLoadDepartures() override;
    void ForceLoadMyFlights() override;
    void StopPolling() override;

private:
    /// Ticks at once and every interval; each tick replaces the running fetch of `fetch`.
    void Poll(rx::SerialDisposable& handle, std::function<rx::Observable<FlightList>()> fetch,
              rx::Subject<FlightsResult>& stream, const QString& listName);

    Clock& clock_;
    IFlightBoard& board_;
    IFollowedFlights& followed_;
    ITravelAnalytics& analytics_;
    rx::Subject<FlightsResult> arrivals_;
    rx::Subject<FlightsResult> departures_;
    rx::Subject<FlightsResult> myFlights_;
    rx::SerialDisposable arrivalsPoll_;
    rx::SerialDisposable departuresPoll_;
    rx::SerialDisposable myFlightsPoll_;
    rx::SerialDisposable favorites_;
    /// The flights of the last lists by tag, for the next lists to keep those that did not change.
    QHash<QString, std::shared_ptr<DepartureFlight>> lastDepartures_;
    QHash<QString, std::shared_ptr<ArrivalFlight>> lastArrivals_;
};

}  // namespace varnholm
