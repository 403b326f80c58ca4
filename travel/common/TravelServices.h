#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"
#include "services/backend/ConfigurationModels.h"
#include "services/backend/SecurityModels.h"
#include "services/models/BackendFlights.h"
#include "services/models/Flight.h"
#include "services/storage/Service.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

using FlightList = std::vector<std::shared_ptr<Flight>>;
using DepartureArray = std::shared_ptr<std::vector<std::shared_ptr<Departure>>>;
using ArrivalArray = std::shared_ptr<std::vector<std::shared_ptr<Arrival>>>;

/// The airport's departure and arrival boards as the backend's repositories serve them.
class IFlightBoard {
public:
    virtual ~IFlightBoard() = default;
    /// One fetch of the whole list, past the cache; an absent array is a valid answer.
    virtual rx::Observable<DepartureArray> FetchDepartures() = 0;
    virtual rx::Observable<ArrivalArray> FetchArrivals() = 0;
    /// The cached list (or one fetch when there is none), for cards that need a departure's details.
    virtual rx::Observable<DepartureArray> CachedDepartures() = 0;
    /// Every whole list either board fetches; the latest one at once.
    virtual rx::Observable<DepartureArray> DepartureUpdates() = 0;
    virtual rx::Observable<ArrivalArray> ArrivalUpdates() = 0;
    /// Whether either repository holds a flight with this tag.
    virtual bool ExistsInCache(const QString& tag) const = 0;
};

/// The traveller's followed flights, kept in step with the backend by the session.
class IFollowedFlights {
public:
    virtual ~IFollowedFlights() = default;
    /// The current list at once, then every change.
    virtual rx::Observable<FlightList> Favorites() const = 0;
    virtual bool IsFlightFavorite(const FlightBase* flight) const = 0;
    virtual void AddToFavorites(const std::shared_ptr<Flight>& flight) = 0;
    virtual void RemoveFromFavorites(const std::shared_ptr<Flight>& flight) = 0;
    /// Fetches the followed flights once and stores them; one value when done.
    virtual rx::Observable<rx::Unit> UpdateMyFlights() = 0;
};

using SecurityQueueList = std::vector<std::shared_ptr<SecurityQueue>>;
using SecurityForecastList = std::vector<std::shared_ptr<SecurityForecast>>;

/// The security checkpoints' waiting times and forecasts, straight from the backend.
class ISecurityData {
public:
    virtual ~ISecurityData() = default;
    virtual rx::Observable<SecurityQueueList> GetQueues() = 0;
    /// The day's forecast of one checkpoint, one point per half hour from midnight.
    virtual rx::Observable<SecurityForecastList> GetForecasts(const QString& checkpoint) = 0;
};

using NewsPostList = std::vector<std::shared_ptr<NewsPost>>;

/// The operator's news: where its pages are, and the current crisis and traffic posts.
class INewsData {
public:
    virtual ~INewsData() = default;
    /// The newsroom configuration, from a store that keeps it half an hour.
    virtual rx::Observable<std::shared_ptr<NewsroomConfiguration>> NewsroomConfig() = 0;
    /// The crisis and traffic posts, from a store that keeps them a minute.
    virtual rx::Observable<NewsPostList> CrisisNews() = 0;
};

using ServiceList = std::vector<std::shared_ptr<Service>>;

/// The airport services directory, from a store that keeps it five minutes.
class IServicesDirectory {
public:
    virtual ~IServicesDirectory() = default;
    virtual rx::Observable<ServiceList> Services() = 0;
};

/// What the traveller's user file remembers for the travel screens; saved on every change.
class ITravelPreferences {
public:
    virtual ~ITravelPreferences() = default;
    /// A flag of the application-data bag; none when it was never set.
    virtual std::optional<bool> ApplicationFlag(const QString& key) const = 0;
    virtual void SetApplicationFlag(const QString& key, bool value) = 0;
    virtual bool NeverShowTargetGroupResearchSurvey() const = 0;
    virtual void SetNeverShowTargetGroupResearchSurvey(bool never) = 0;
    /// When the traveller last chose Later on the survey invitation (UTC).
    virtual std::optional<QDateTime> LastShowTargetGroupResearchSurvey() const = 0;
    virtual void SetLastShowTargetGroupResearchSurvey(const QDateTime& when) = 0;
};

/// The analytics calls of the travel screens.
class ITravelAnalytics {
public:
    virtual ~ITravelAnalytics() = default;
    virtual void ScreenView(const QString& screenName) = 0;
    virtual void DeparturesDownloaded(std::chrono::milliseconds duration) = 0;
    virtual void ArrivalsDownloaded(std::chrono::milliseconds duration) = 0;
    /// Sent once a few seconds after the last call.
    virtual void FlightSearch(const QString& terms, int results, const QString& listTitle) = 0;
};

}  // namespace varnholm
