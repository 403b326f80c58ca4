#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/time/Clock.h"
#include "services/backend/MapEndpoints.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// The map's endpoint set, fetched once per run (at most three attempts) on first use, and the
/// addresses the map screens read from it. Main thread only.
class MapDataAPI {
public:
    using EndpointsSource = std::function<rx::Observable<std::shared_ptr<MapEndpoints>>()>;

    /// `fetchEndpoints` is the backend's "map/endpoints/" call.
    explicit MapDataAPI(EndpointsSource fetchEndpoints);
    ~MapDataAPI();
    MapDataAPI(const MapDataAPI&) = delete;
    MapDataAPI& operator=(const MapDataAPI&) = delete;

    /// The endpoint set once it has arrived (null before); starts the fetch on first use.
    rx::ReadOnlyReactiveProperty<std::shared_ptr<MapEndpoints>> Endpoints();

    rx::Observable<QString> GetBasemapUrl();
    rx::Observable<std::vector<QString>> GetSpriteSheets();
    /// The first sprite sheet; none for an empty list; an error when the list is missing.
    rx::Observable<std::optional<QString>> GetIconsSpriteSheet();

private:
    struct State;
    /// The endpoint set (now or when it arrives), mapped; fails when every attempt failed.
    template <class R>
    rx::Observable<R> FromEndpoints(std::function<R(const MapEndpoints&)> map);

    std::shared_ptr<State> state_;
};

}  // namespace varnholm
