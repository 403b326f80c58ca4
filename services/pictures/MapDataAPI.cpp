/*
 * Fetches the map endpoints on first use and answers each address query from that one result.
 * Queries go through FromEndpoints, which replies at once when the fetch has ended and otherwise
 * waits for the settled signal. The State is shared, but waiting queries hold it weakly, so they
 * do not keep it alive.
 */
#include "services/pictures/MapDataAPI.h"

#include "platform/rx/Retry.h"

#include <stdexcept>

namespace varnholm {

struct MapDataAPI::State {
    EndpointsSource fetch;
    rx::ReactiveProperty<std::shared_ptr<MapEndpoints>> endpoints;
    // Stays set once the fetch has failed. Since started is never reset, later queries get the
    // same error without a new fetch.
    std::optional<rx::Error> failure;
    rx::Subject<rx::Unit> settled;  // the fetch ended, with or without a set
    rx::Disposable request;
    bool started = false;

    void Start() {
        if (started) {
            return;
        }
        // Set before the fetch, so a call that comes back here while fetch() runs does not start a
        // second one.
        started = true;
        request = (fetch() | rx::Retry(3))
                      .Subscribe(
                          [this](const std::shared_ptr<MapEndpoints>& set) {
                              // Only the first non-null set is taken. It is stored before settled
                              // fires, because the waiting queries read it from there.
                              if (set && !endpoints.Value()) {
                                  endpoints.SetValue(set);
                                  settled.OnNext({});
                              }
                          },
                          [this](rx::Error error) {
                              failure = error;
                              settled.OnNext({});
                          },
                          [this] {
                              // A fetch that ends with nothing, or only with null, becomes a
                              // failure; otherwise the waiting queries would never be answered.
                              if (!endpoints.Value() && !failure) {
                                  failure = std::make_exception_ptr(std::runtime_error("No map endpoints"));
                                  settled.OnNext({});
                              }
                          });
    }
};

MapDataAPI::MapDataAPI(EndpointsSource fetchEndpoints) : state_(std::make_shared<State>()) {
    state_->fetch = std::move(fetchEndpoints);
}

MapDataAPI::~MapDataAPI() = default;

rx::ReadOnlyReactiveProperty<std::shared_ptr<MapEndpoints>> MapDataAPI::Endpoints() {
    state_->Start();
    return state_->endpoints.AsReadOnly();
}

template <class R>
rx::Observable<R> MapDataAPI::FromEndpoints(std::function<R(const MapEndpoints&)> map) {
    // The fetch starts when the query is made, even if nobody subscribes to the result.
    state_->Start();
    return rx::Observable<R>::Create([weak = std::weak_ptr(state_), map](rx::Emitter<R> out) -> rx::Disposable {
        // Returns true once the subscriber has been given its end, and false while the fetch is
        // still open. A destroyed MapDataAPI ends the query without a value.
        const auto answer = [weak, map, out]() -> bool {
            const auto state = weak.lock();
            if (!state) {
                out.OnCompleted();
                return true;
            }
            if (const auto& set = state->endpoints.Value()) {
                std::optional<R> value;
                // Only the mapping is inside the try, so a missing sprite sheet list reaches the
                // subscriber as an error.
                try {
                    value.emplace(map(*set));
                } catch (...) {
                    out.OnError(std::current_exception());
                    return true;
                }
                out.OnNext(*value);
                out.OnCompleted();
                return true;
            }
            if (state->failure) {
                out.OnError(*state->failure);
                return true;
            }
            return false;
        };
        // Must come before the subscription: settled does not repeat a signal that has already
        // fired.
        if (answer()) {
            return {};
        }
        const auto state = weak.lock();
        return state->settled.Subscribe([answer](const rx::Unit&) { answer(); });
    });
}

rx::Observable<QString> MapDataAPI::GetBasemapUrl() {
    return FromEndpoints<QString>([](const MapEndpoints& set) { return set.basemap; });
}

rx::Observable<std::vector<QString>> MapDataAPI::GetSpriteSheets() {
    return FromEndpoints<std::vector<QString>>([](const MapEndpoints& set) {
        if (!set.spriteSheets) {
            throw std::runtime_error("The map endpoints have no sprite sheets");
        }
        return *set.spriteSheets;
    });
}

rx::Observable<std::optional<QString>> MapDataAPI::GetIconsSpriteSheet() {
    return FromEndpoints<std::optional<QString>>([](const MapEndpoints& set) -> std::optional<QString> {
        if (!set.spriteSheets) {
            throw std::runtime_error("The map endpoints have no sprite sheets");
        }
        return set.spriteSheets->empty() ? std::nullopt : std::optional(set.spriteSheets->front());
    });
}

}  // namespace varnholm
