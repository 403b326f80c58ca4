/*
 * Polls arrivals, departures and followed flights, each on its own timer that fires at once and
 * then at every RefreshInterval. Arrivals and departures pass through ToFlights, which reuses
 * unchanged flight objects, and go out on their own streams. Followed flights arrive through the
 * Favorites subscription, while their poll only triggers updates and reports failures. A failed
 * fetch ends its poll, and the matching ForceLoad method starts a new one.
 */
#include "travel/flights/FlightsPollingService.h"

#include "platform/rx/Map.h"
#include "platform/rx/Switch.h"
#include "platform/rx/Timer.h"
#include "services/session/ErrorText.h"
#include "shell/util/Debug.h"

namespace varnholm {
namespace {

/// The list's flights of kind `Made` (whose own members are those of `Kind`). A record that has not
/// changed since the last list keeps that list's flight, so that what was built for it can stay:
/// a poll mostly brings back the same flights.
template <class Made, class Kind, class Array>
FlightList ToFlights(const Array& array, const QString& listName, QHash<QString, std::shared_ptr<Made>>& last) {
    FlightList flights;
    // A null array gives an empty list and leaves the remembered flights alone, so the next good
    // list can still reuse them.
    if (!array) {
        Debug::LogWarning(QStringLiteral("FlightsPoller: ") + listName + QStringLiteral(" result is null"));
        return flights;
    }
    QHash<QString, std::shared_ptr<Made>> byTag;
    byTag.reserve(qsizetype(array->size()));
    flights.reserve(array->size());
    for (const auto& record : *array) {
        if (!record) {
            continue;
        }
        // Taken, so that a flight listed twice gets a second object of its own.
        std::shared_ptr<Made> flight = last.take(record->Tag);
        // The null check comes first, as a flight not seen before has nothing to compare. Both the
        // shared members and those of the kind have to match.
        const bool unchanged = flight && SameMembers(static_cast<const FlightBase&>(*flight), *record) &&
                               SameMembers(static_cast<const Kind&>(*flight), *record);
        if (!unchanged) {
            // A changed record gets a new object; the old one stays as it was for whoever still
            // holds the earlier list.
            flight = std::make_shared<Made>(*record, true);
        }
        // Stored before the pointer is moved into the list. For a tag listed twice, the later
        // object replaces the earlier one here, while the list keeps both.
        byTag.insert(flight->Tag, flight);
        flights.push_back(std::move(flight));
    }
    // Replaces the whole memory, so a flight missing from this list gets a new object if it comes
    // back.
    last = std::move(byTag);
    return flights;
}

}  // namespace

FlightsPollingService::FlightsPollingService(Clock& clock, IFlightBoard& board, IFollowedFlights& followed,
                                             ITravelAnalytics& analytics)
    : clock_(clock), board_(board), followed_(followed), analytics_(analytics) {
    ForceLoadArrivals();
    ForceLoadDepartures();
    ForceLoadMyFlights();
    // Made once here; ForceLoadMyFlights restarts only the update poll and leaves this
    // subscription running.
    favorites_.Set(followed_.Favorites().Subscribe(
        [this](const FlightList& flights) { myFlights_.OnNext(FlightsResult::Of(flights)); }));
}

FlightsPollingService::~FlightsPollingService() {
    // The callbacks use this object and its streams, so they have to end before the members are
    // destroyed.
    StopPolling();
}

void FlightsPollingService::ForceLoadArrivals() {
    Poll(
        arrivalsPoll_,
        [this] {
            // Read inside the fetch, so each tick measures its own download and not the time since
            // the poll began.
            const auto started = clock_.Elapsed();
            return board_.FetchArrivals() | rx::Map([this, started](const ArrivalArray& array) {
                       // Reported before the conversion, so the time covers the download alone. A
                       // failed fetch does not get here.
                       analytics_.ArrivalsDownloaded(clock_.Elapsed() - started);
                       return ToFlights<ArrivalFlight, IArrivalFlight>(array, QStringLiteral("arrivals"),
                                                                       lastArrivals_);
                   });
        },
        arrivals_, QStringLiteral("arrivals"));
}

void FlightsPollingService::ForceLoadDepartures() {
    // Departures have their own handle and their own memory of flights, so restarting them does
    // not touch the arrivals.
    Poll(
        departuresPoll_,
        [this] {
            const auto started = clock_.Elapsed();
            return board_.FetchDepartures() | rx::Map([this, started](const DepartureArray& array) {
                       analytics_.DeparturesDownloaded(clock_.Elapsed() - started);
                       return ToFlights<DepartureFlight, IDepartureFlight>(array, QStringLiteral("departures"),
                                                                           lastDepartures_);
                   });
        },
        departures_, QStringLiteral("departures"));
}

// The fetch is passed as a function because each tick needs a new request. The stream is captured
// by reference and has to outlive the subscription, as the service's own members do.
void FlightsPollingService::Poll(rx::SerialDisposable& handle, std::function<rx::Observable<FlightList>()> fetch,
                                 rx::Subject<FlightsResult>& stream, const QString& listName) {
    // The old poll ends before the new one is built, so it cannot publish while its successor is
    // being subscribed.
    handle.Set(rx::Disposable());
    // SwitchMap cancels a fetch that the next tick overtakes; an error ends the whole poll.
    handle.Set((rx::Timer(clock_, std::chrono::milliseconds(0), RefreshInterval) |
                rx::SwitchMap([fetch](std::int64_t) { return fetch(); }))
                   .Subscribe([&stream](const FlightList& flights) { stream.OnNext(FlightsResult::Of(flights)); },
                              [&stream, listName](rx::Error error) {
                                  Debug::LogErrorFormat(QStringLiteral("FlightsPoller: failed updating {0}: {1}"),
                                                        {listName, ErrorText(error)});
                                  // The failure goes out as an ordinary value, so the stream
                                  // itself stays open for the results of a later poll.
                                  stream.OnNext(FlightsResult::Failed(error));
                              }));
}

// Restarts the update poll in the same way as Poll, but an update yields no list, so success
// publishes nothing here.
void FlightsPollingService::ForceLoadMyFlights() {
    myFlightsPoll_.Set(rx::Disposable());
    // A successful update publishes through Favorites; only its failure comes this way.
    myFlightsPoll_.Set((rx::Timer(clock_, std::chrono::milliseconds(0), RefreshInterval) |
                        rx::SwitchMap([this](std::int64_t) { return followed_.UpdateMyFlights(); }))
                           .Subscribe([](const rx::Unit&) {},
                                      [this](rx::Error error) { myFlights_.OnNext(FlightsResult::Failed(error)); }));
}

// The destructor relies on this covering each subscription that calls back into the service, so
// the handle of any added poll belongs here too.
void FlightsPollingService::StopPolling() {
    arrivalsPoll_.Dispose();
    departuresPoll_.Dispose();
    myFlightsPoll_.Dispose();
    favorites_.Dispose();
}

}  // namespace varnholm
