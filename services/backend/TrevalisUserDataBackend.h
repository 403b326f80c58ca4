#pragma once

#include "services/session/UserDataBackend.h"

namespace varnholm {

class TrevalisAPI;

/// The user session's backend calls, made through the backend client.
class TrevalisUserDataBackend final : public UserDataBackend {
public:
    /// `api` outlives this object.
    explicit TrevalisUserDataBackend(const TrevalisAPI& api) : api_(api) {}

    rx::Observable<std::shared_ptr<LoginRefreshResponse>> LoginRefresh(const LoginRefreshRequest& request) override;
    rx::Observable<std::shared_ptr<UserAccount>> GetUserAccount(const QString& userAccessToken) override;
    rx::Observable<int> UpdateAnonymousUser(const UpdateAnonymousUserRequest& request) override;
    /// A list reply that is null gives no value, so it never clears the followed flights.
    rx::Observable<FlightList> GetMyFlights(const QString& userAccessToken) override;
    rx::Observable<FlightList> GetMyFlightsAnonymous(const QUuid& uniqueDeviceToken) override;
    rx::Observable<int> AddMyFlight(const QString& flightTag, const QString& userAccessToken) override;
    rx::Observable<int> AddMyFlightAnonymous(const QString& flightTag, const QUuid& uniqueDeviceToken) override;
    rx::Observable<int> RemoveMyFlight(const QString& flightTag, const QString& userAccessToken) override;
    rx::Observable<int> RemoveMyFlightAnonymous(const QString& flightTag, const QUuid& uniqueDeviceToken) override;

private:
    const TrevalisAPI& api_;
};

}  // namespace varnholm
