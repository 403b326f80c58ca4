/*
 * Declares the requests through which the session renews its tokens, reads the account and keeps
 * the followed flights. The flight calls come in pairs: one takes an access token for a signed-in
 * user, the other the device identifier for an anonymous one.
 */
#pragma once

#include "platform/rx/Observable.h"
#include "services/backend/AccountModels.h"
#include "services/models/BackendFlights.h"

#include <QString>
#include <QUuid>

#include <memory>
#include <vector>

namespace varnholm {

/// The backend calls of the user session, as the backend client offers them.
class UserDataBackend {
public:
    using FlightList = std::shared_ptr<std::vector<std::shared_ptr<Flights::Flight>>>;

    virtual ~UserDataBackend() = default;

    // UserData treats a null reply like a failed refresh and logs out.
    virtual rx::Observable<std::shared_ptr<LoginRefreshResponse>> LoginRefresh(const LoginRefreshRequest& request) = 0;
    // A null account also makes UserData log out.
    virtual rx::Observable<std::shared_ptr<UserAccount>> GetUserAccount(const QString& userAccessToken) = 0;
    /// The HTTP status of the reply.
    virtual rx::Observable<int> UpdateAnonymousUser(const UpdateAnonymousUserRequest& request) = 0;
    // A null list leaves the followed flights as they are, whereas an empty one removes those that
    // are not local.
    virtual rx::Observable<FlightList> GetMyFlights(const QString& userAccessToken) = 0;
    virtual rx::Observable<FlightList> GetMyFlightsAnonymous(const QUuid& uniqueDeviceToken) = 0;
    virtual rx::Observable<int> AddMyFlight(const QString& flightTag, const QString& userAccessToken) = 0;
    virtual rx::Observable<int> AddMyFlightAnonymous(const QString& flightTag, const QUuid& uniqueDeviceToken) = 0;
    virtual rx::Observable<int> RemoveMyFlight(const QString& flightTag, const QString& userAccessToken) = 0;
    virtual rx::Observable<int> RemoveMyFlightAnonymous(const QString& flightTag, const QUuid& uniqueDeviceToken) = 0;
};

}  // namespace varnholm
