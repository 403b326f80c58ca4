#pragma once

#include "services/session/UserDataBackend.h"

#include <memory>

namespace varnholm {

class TrevalisAPI;

/// The user session's backend calls, made through the backend client.
class TrevalisUserDataBackend final : public UserDataBackend {
public:
    explicit TrevalisUserDataBackend(std::shared_ptr<const TrevalisAPI> api);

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
    std::shared_ptr<const TrevalisAPI> api_;
};

}  // namespace varnholm
