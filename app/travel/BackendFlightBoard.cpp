/*
 * Serves the departure and arrival boards from two repositories that are filled through the
 * backend client. Every list read passes through OneArray, which turns each list into a shared
 * array and a completion without any list into a null one. Fetches and cached reads of departures
 * differ only in the flag given to GetOrFetchAll.
 */
#include "app/travel/BackendFlightBoard.h"

namespace varnholm {
namespace {

/// One array per fetch: the backend's null list (which the client completes without a value)
/// arrives as a null array, so that the poller can tell it apart and say so.
template <class T>
rx::Observable<std::shared_ptr<std::vector<std::shared_ptr<T>>>> OneArray(
    rx::Observable<std::vector<std::shared_ptr<T>>> source) {
    using Array = std::shared_ptr<std::vector<std::shared_ptr<T>>>;
    return rx::Observable<Array>::Create([source](rx::Emitter<Array> emitter) {
        // Made anew for each subscriber and shared by its callbacks, so one subscription's list
        // doesn't hide another's missing one.
        auto delivered = std::make_shared<bool>(false);
        return source.Subscribe(
            [emitter, delivered](const std::vector<std::shared_ptr<T>>& list) {
                *delivered = true;
                emitter.OnNext(std::make_shared<std::vector<std::shared_ptr<T>>>(list));
            },
            [emitter](rx::Error error) { emitter.OnError(error); },
            [emitter, delivered] {
                // An empty list sets the flag and arrives as an array of size 0; only completion
                // with no list at all sends null. An error skips this and ends the stream.
                if (!*delivered) {
                    emitter.OnNext(nullptr);
                }
                emitter.OnCompleted();
            });
    });
}

template <class T>
rx::Observable<std::shared_ptr<T>> NoSingleFetch(const QString&) {
    return rx::Observable<std::shared_ptr<T>>::Create([](rx::Emitter<std::shared_ptr<T>> emitter) {
        emitter.OnCompleted();  // the boards have no call for one flight
        return rx::Disposable();
    });
}

}  // namespace

// The lambdas copy api_, not the parameter, which has been moved from by then. This relies on api_
// being declared before the repositories.
BackendFlightBoard::BackendFlightBoard(const Clock& clock, std::shared_ptr<TrevalisAPI> api)
    : api_(std::move(api)),
      departures_(
          clock, NoSingleFetch<Departure>, [](const Departure& d) { return d.Tag; },
          [api = api_] { return api->GetDepartures(); }, CacheMinutes),
      arrivals_(
          clock, NoSingleFetch<Arrival>, [](const Arrival& a) { return a.Tag; },
          [api = api_] { return api->GetArrivals(); }, CacheMinutes) {}

rx::Observable<DepartureArray> BackendFlightBoard::FetchDepartures() {
    return OneArray(departures_.GetOrFetchAll(true));
}

rx::Observable<ArrivalArray> BackendFlightBoard::FetchArrivals() {
    return OneArray(arrivals_.GetOrFetchAll(true));
}

rx::Observable<DepartureArray> BackendFlightBoard::CachedDepartures() {
    return OneArray(departures_.GetOrFetchAll(false));
}

rx::Observable<DepartureArray> BackendFlightBoard::DepartureUpdates() {
    return OneArray(departures_.GetUpdates());
}

rx::Observable<ArrivalArray> BackendFlightBoard::ArrivalUpdates() {
    return OneArray(arrivals_.GetUpdates());
}

bool BackendFlightBoard::ExistsInCache(const QString& tag) const {
    return departures_.ExistsInCache(tag) || arrivals_.ExistsInCache(tag);
}

}  // namespace varnholm
