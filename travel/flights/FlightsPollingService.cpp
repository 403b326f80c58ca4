#include "travel/flights/FlightsPollingService.h"

#include "platform/rx/Map.h"
#include "platform/rx/Switch.h"
#include "platform/rx/Timer.h"
#include "services/models/ArrivalFlight.h"
#include "services/models/DepartureFlight.h"
#include "services/session/ErrorText.h"
#include "shell/util/Debug.h"

namespace varnholm {
namespace {

template <class Flight, class Array>
FlightList ToFlights(const Array& array, const QString& listName) {
    FlightList flights;
    if (!array) {
        Debug::LogWarning(QStringLiteral("FlightsPoller: ") + listName + QStringLiteral(" result is null"));
        return flights;
    }
    flights.reserve(array->size());
    for (const auto& record : *array) {
        if (record) {
            flights.push_back(std::make_shared<Flight>(*record, true));
        }
    }
    return flights;
}

}  // namespace

FlightsPollingService::FlightsPollingService(Clock& clock, IFlightBoard& board, IFollowedFlights& followed,
                                             ITravelAnalytics& analytics)
    : clock_(clock), board_(board), followed_(followed), analytics_(analytics) {
    ForceLoadArrivals();
    ForceLoadDepartures();
    ForceLoadMyFlights();
    favorites_.Set(followed_.Favorites().Subscribe(
        [this](const FlightList& flights) { myFlights_.OnNext(FlightsResult::Of(flights)); }));
}

FlightsPollingService::~FlightsPollingService() {
    StopPolling();
}

void FlightsPollingService::ForceLoadArrivals() {
    Poll(
        arrivalsPoll_,
        [this] {
            const auto started = clock_.Elapsed();
            return board_.FetchArrivals() | rx::Map([this, started](const ArrivalArray& array) {
                       analytics_.ArrivalsDownloaded(clock_.Elapsed() - started);
                       return ToFlights<ArrivalFlight>(array, QStringLiteral("arrivals"));
                   });
        },
        arrivals_, QStringLiteral("arrivals"));
}

void FlightsPollingService::ForceLoadDepartures() {
    Poll(
        departuresPoll_,
        [this] {
            const auto started = clock_.Elapsed();
            return board_.FetchDepartures() | rx::Map([this, started](const DepartureArray& array) {
                       analytics_.DeparturesDownloaded(clock_.Elapsed() - started);
                       return ToFlights<DepartureFlight>(array, QStringLiteral("departures"));
                   });
        },
        departures_, QStringLiteral("departures"));
}

void FlightsPollingService::Poll(rx::SerialDisposable& handle, std::function<rx::Observable<FlightList>()> fetch,
                                 rx::Subject<FlightsResult>& stream, const QString& listName) {
    handle.Set(rx::Disposable());
    // SwitchMap cancels a fetch that the next tick overtakes; an error ends the whole poll.
    handle.Set((rx::Timer(clock_, std::chrono::milliseconds(0), RefreshInterval) |
                rx::SwitchMap([fetch](std::int64_t) { return fetch(); }))
                   .Subscribe([&stream](const FlightList& flights) { stream.OnNext(FlightsResult::Of(flights)); },
                              [&stream, listName](rx::Error error) {
                                  Debug::LogErrorFormat(QStringLiteral("FlightsPoller: failed updating {0}: {1}"),
                                                        {listName, ErrorText(error)});
                                  stream.OnNext(FlightsResult::Failed(error));
                              }));
}

void FlightsPollingService::ForceLoadMyFlights() {
    myFlightsPoll_.Set(rx::Disposable());
    // A successful update publishes through Favorites; only its failure comes this way.
    myFlightsPoll_.Set((rx::Timer(clock_, std::chrono::milliseconds(0), RefreshInterval) |
                        rx::SwitchMap([this](std::int64_t) { return followed_.UpdateMyFlights(); }))
                           .Subscribe([](const rx::Unit&) {},
                                      [this](rx::Error error) { myFlights_.OnNext(FlightsResult::Failed(error)); }));
}

void FlightsPollingService::StopPolling() {
    arrivalsPoll_.Dispose();
    departuresPoll_.Dispose();
    myFlightsPoll_.Dispose();
    favorites_.Dispose();
}

}  // namespace varnholm
