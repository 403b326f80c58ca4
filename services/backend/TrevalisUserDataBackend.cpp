/*
 * Adapts the backend client to the interface the user session works with. Each method passes its
 * arguments on unchanged and returns the client's observable, reshaped where the interface wants a
 * simpler type: raw replies become status codes through Status, flight lists become shared lists
 * through Shared. The adapter keeps no state of its own beyond the reference to the client, so
 * signed-in and anonymous calls differ only in the key they pass, an access token or a device
 * token.
 */
#include "services/backend/TrevalisUserDataBackend.h"

#include "platform/rx/Map.h"
#include "services/backend/TrevalisAPI.h"

namespace varnholm {

namespace {

// Keeps the number and drops headers and body. Judging the code is left to the subscriber: a 404
// delivered as a response comes out as the value 404, not as an error.
rx::Observable<int> Status(const TrevalisAPI::Raw& reply) {
    return reply | rx::Map([](const net::HttpResponse& response) { return response.statusCode; });
}

// Copies the vector but not the flights: each value is a new list holding the same Flight objects.
// An empty list becomes a non-null pointer to an empty vector, and a reply without a value stays
// without one.
rx::Observable<UserDataBackend::FlightList> Shared(const TrevalisAPI::List<Flights::Flight>& flights) {
    return flights | rx::Map([](const std::vector<std::shared_ptr<Flights::Flight>>& list) {
               return std::make_shared<std::vector<std::shared_ptr<Flights::Flight>>>(list);
           });
}

}  // namespace

rx::Observable<std::shared_ptr<LoginRefreshResponse>> TrevalisUserDataBackend::LoginRefresh(
    const LoginRefreshRequest& request) {
    return api_.LoginRefresh(request);
}

rx::Observable<std::shared_ptr<UserAccount>> TrevalisUserDataBackend::GetUserAccount(const QString& userAccessToken) {
    return api_.GetUserAccount(userAccessToken);
}

rx::Observable<int> TrevalisUserDataBackend::UpdateAnonymousUser(const UpdateAnonymousUserRequest& request) {
    return Status(api_.UpdateAnonymousUser(request));
}

rx::Observable<UserDataBackend::FlightList> TrevalisUserDataBackend::GetMyFlights(const QString& userAccessToken) {
    return Shared(api_.GetMyFlights(userAccessToken));
}

rx::Observable<UserDataBackend::FlightList> TrevalisUserDataBackend::GetMyFlightsAnonymous(
    const QUuid& uniqueDeviceToken) {
    return Shared(api_.GetMyFlightsAnonymous(uniqueDeviceToken));
}

rx::Observable<int> TrevalisUserDataBackend::AddMyFlight(const QString& flightTag, const QString& userAccessToken) {
    return Status(api_.AddMyFlight(flightTag, userAccessToken));
}

rx::Observable<int> TrevalisUserDataBackend::AddMyFlightAnonymous(const QString& flightTag,
                                                                  const QUuid& uniqueDeviceToken) {
    return Status(api_.AddMyFlightAnonymous(flightTag, uniqueDeviceToken));
}

rx::Observable<int> TrevalisUserDataBackend::RemoveMyFlight(const QString& flightTag, const QString& userAccessToken) {
    return Status(api_.RemoveMyFlight(flightTag, userAccessToken));
}

rx::Observable<int> TrevalisUserDataBackend::RemoveMyFlightAnonymous(const QString& flightTag,
                                                                     const QUuid& uniqueDeviceToken) {
    return Status(api_.RemoveMyFlightAnonymous(flightTag, uniqueDeviceToken));
}

}  // namespace varnholm
