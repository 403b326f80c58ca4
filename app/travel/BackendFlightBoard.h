#pragma once

#include "services/backend/TrevalisAPI.h"
#include "services/storage/ModelRepository.h"
#include "travel/common/TravelServices.h"

#include <memory>

namespace varnholm {

/// The departure and arrival boards over the backend client, each in a repository that keeps
/// its latest list for the cards that need a flight's details.
class BackendFlightBoard final : public IFlightBoard {
public:
    /// Entries stay fresh this long after a fetch.
    static constexpr double CacheMinutes = 1;

    BackendFlightBoard(const Clock& clock, std::shared_ptr<TrevalisAPI> api);

    rx::Observable<DepartureArray> FetchDepartures() override;
    rx::Observable<ArrivalArray> FetchArrivals() override;
    rx::Observable<DepartureArray> CachedDepartures() override;
    rx::Observable<DepartureArray> DepartureUpdates() override;
    rx::Observable<ArrivalArray> ArrivalUpdates() override;
    bool ExistsInCache(const QString& tag) const override;

private:
    std::shared_ptr<TrevalisAPI> api_;
    ModelRepository<Departure, QString> departures_;
    ModelRepository<Arrival, QString> arrivals_;
};

}  // namespace varnholm
