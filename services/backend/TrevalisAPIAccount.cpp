// Flights, account and push operations of TrevalisAPI.

#include "services/backend/TrevalisAPI.h"

#include "services/backend/TrevalisAPIRequests.h"

namespace varnholm {

namespace {

using net::HttpMethod;

// Leaves out the braces that QUuid puts around its text by default. The prefix must bring its own
// closing slash, as none is added.
QString DevicePath(const char* prefix, const QUuid& device) {
    return QString::fromLatin1(prefix) + device.toString(QUuid::WithoutBraces);
}

}  // namespace

// The `true` asks for the list to be read on a worker, since parsing a long list on the main
// thread would hold it up; GetArrivals does the same.
TrevalisAPI::List<Departure> TrevalisAPI::GetDepartures() const {
    return GetList<Departure>(QStringLiteral("airports/qev/departures/utc"), true);
}

TrevalisAPI::List<Arrival> TrevalisAPI::GetArrivals() const {
    return GetList<Arrival>(QStringLiteral("airports/qev/arrivals/utc"), true);
}

// The tag travels inside the JSON body, so it needs no URL escaping here, unlike in
// RemoveMyFlight.
TrevalisAPI::Raw TrevalisAPI::AddMyFlight(const QString& flightTag, const QString& userAccessToken) const {
    return AuthenticatedRequest(HttpMethod::Post, userAccessToken, QStringLiteral("myflights"),
                                JsonBody(MyFlight{flightTag}));
}

// Goes through AuthenticatedRequest because GetList has no repeat after a 401. Reading into an
// optional keeps a null reply apart from an empty list: PresentOnly drops the first and passes the
// second on.
TrevalisAPI::List<Flights::Flight> TrevalisAPI::GetMyFlights(const QString& userAccessToken) const {
    using Items = std::vector<std::shared_ptr<Flights::Flight>>;
    return detail::PresentOnly(AuthenticatedRequest<std::optional<Items>>(
        HttpMethod::Get, userAccessToken, QStringLiteral("myflights"), {}, JsonReply<std::optional<Items>>()));
}

// The tag is part of the query, so FormValue escapes it: "AB 12" is sent as "flightTag=AB+12".
// Without that, a "&" in the tag would start another parameter.
TrevalisAPI::Raw TrevalisAPI::RemoveMyFlight(const QString& flightTag, const QString& userAccessToken) const {
    return AuthenticatedRequest(HttpMethod::Delete, userAccessToken,
                                QStringLiteral("myflights?flightTag=") + FormValue(flightTag), {});
}

// The device id in the path takes the place of a token: no Authorization header is sent, and a 401
// is passed on without a repeat.
TrevalisAPI::Raw TrevalisAPI::AddMyFlightAnonymous(const QString& flightTag, const QUuid& uniqueDeviceToken) const {
    return GetRequestObservable(HttpMethod::Post, DevicePath("myflightsAnonymous/", uniqueDeviceToken),
                                JsonBody(MyFlight{flightTag}), GetStandardHeaders());
}

// GetList adds the standard headers and, as in GetMyFlights, turns a null reply into completion
// without a value.
TrevalisAPI::List<Flights::Flight> TrevalisAPI::GetMyFlightsAnonymous(const QUuid& uniqueDeviceToken) const {
    return GetList<Flights::Flight>(DevicePath("myflightsAnonymous/", uniqueDeviceToken));
}

// The id goes into the path and the escaped tag into the query; the body stays empty.
TrevalisAPI::Raw TrevalisAPI::RemoveMyFlightAnonymous(const QString& flightTag, const QUuid& uniqueDeviceToken) const {
    return GetRequestObservable(
        HttpMethod::Delete,
        DevicePath("myflightsAnonymous/", uniqueDeviceToken) + QStringLiteral("?flightTag=") + FormValue(flightTag), {},
        GetStandardHeaders());
}

// A typed call without a token. A null reply arrives as a null pointer, so subscribers must check
// the pointer before using it.
TrevalisAPI::Model<RegisterUserResponse> TrevalisAPI::RegisterUser(const RegisterUserRequest& request) const {
    return GetRequestObservable(HttpMethod::Post, QStringLiteral("account/Register"), JsonBody(request),
                                GetStandardHeaders(), JsonReply<std::shared_ptr<RegisterUserResponse>>());
}

// Sent without a bearer token and outside the 401 rule, so a rejected login reaches the subscriber
// as it is and does not ask for new access data.
TrevalisAPI::Model<LoginUserResponse> TrevalisAPI::LoginUser(const LoginUserRequest& request) const {
    return GetRequestObservable(HttpMethod::Post, QStringLiteral("account/Login"), JsonBody(request),
                                GetStandardHeaders(), JsonReply<std::shared_ptr<LoginUserResponse>>());
}

// Kept off AuthenticatedRequest: a rejected refresh ends with its own failure instead of asking
// the access data source for yet another token.
TrevalisAPI::Model<LoginRefreshResponse> TrevalisAPI::LoginRefresh(const LoginRefreshRequest& request) const {
    return GetRequestObservable(HttpMethod::Post, QStringLiteral("account/LoginRefresh"), JsonBody(request),
                                GetStandardHeaders(), JsonReply<std::shared_ptr<LoginRefreshResponse>>());
}

// Passing a reader selects the typed overload; the same call without one would yield the raw
// response.
TrevalisAPI::Model<UserAccount> TrevalisAPI::GetUserAccount(const QString& userAccessToken) const {
    return AuthenticatedRequest(HttpMethod::Get, userAccessToken, QStringLiteral("account/Get"), {},
                                JsonReply<std::shared_ptr<UserAccount>>());
}

// PUT has to take the raw overload. The typed one handles only GET and POST and would log an error
// and yield an empty value without sending anything.
TrevalisAPI::Raw TrevalisAPI::UpdateUserAccount(const QString& userAccessToken,
                                                const UpdateUserAccountRequest& request) const {
    return AuthenticatedRequest(HttpMethod::Put, userAccessToken, QStringLiteral("account/Put"), JsonBody(request));
}

// After a 401 the same body is sent a second time with the new token; the send function keeps its
// own copy for that.
TrevalisAPI::Raw TrevalisAPI::ChangePassword(const QString& userAccessToken,
                                             const ChangePasswordRequest& request) const {
    return AuthenticatedRequest(HttpMethod::Post, userAccessToken, QStringLiteral("account/ChangePassword"),
                                JsonBody(request));
}

// Needs no access token, so it can be called while nobody is logged in.
TrevalisAPI::Raw TrevalisAPI::ForgotPassword(const ForgotPasswordRequest& request) const {
    return GetRequestObservable(HttpMethod::Post, QStringLiteral("account/ForgotPassword"), JsonBody(request),
                                GetStandardHeaders());
}

TrevalisAPI::Raw TrevalisAPI::UpdateAnonymousUser(const UpdateAnonymousUserRequest& request) const {
    return GetRequestObservable(HttpMethod::Post, QStringLiteral("account/UpdateAnonymousUser"), JsonBody(request),
                                GetStandardHeaders());
}

// A POST without a body; the reply is read into a PasswordToken, null if the reply is null.
TrevalisAPI::Model<PasswordToken> TrevalisAPI::GetOneTimePasswordToken(const QString& userAccessToken) const {
    return AuthenticatedRequest(HttpMethod::Post, userAccessToken,
                                QStringLiteral("account/GenerateOneTimePasswordToken"), {},
                                JsonReply<std::shared_ptr<PasswordToken>>());
}

// Passes a null header pointer instead of the standard headers, so no Content-Type or
// Accept-Language is set here.
TrevalisAPI::Raw TrevalisAPI::PingServer() const {
    return GetRequestObservable(HttpMethod::Get, QStringLiteral("ping"), {}, nullptr);
}

TrevalisAPI::Model<AppUpdate> TrevalisAPI::MinimumSupportedAppVersion(const QString& platform) const {
    return Get<AppUpdate>(QStringLiteral("appVersion?platform=") + platform);
}

TrevalisAPI::Model<PushRegistrationResponse> TrevalisAPI::RegisterForPushNotifications(
    const PushRegistrationRequest& request) const {
    return GetRequestObservable(HttpMethod::Post, QStringLiteral("push/register"), JsonBody(request),
                                GetStandardHeaders(), JsonReply<std::shared_ptr<PushRegistrationResponse>>());
}

// Sends the standard headers only, without an Authorization header. The optional is handed on
// without PresentOnly, so an empty one still reaches the subscriber as a value.
rx::Observable<std::optional<QString>> TrevalisAPI::SubscribeToPushNotification(
    const PushSubscriptionRequest& request) const {
    return GetRequestObservable(HttpMethod::Post, QStringLiteral("push/subscribe"), JsonBody(request),
                                GetStandardHeaders(), StringReply());
}

// The result has three states: true, false and none. Subscribers should not take none for false
// without deciding to.
rx::Observable<std::optional<bool>> TrevalisAPI::UnsubscribeFromPushNotification(
    const PushUnsubscriptionRequest& request) const {
    return GetRequestObservable(HttpMethod::Post, QStringLiteral("push/unsubscribe"), JsonBody(request),
                                GetStandardHeaders(), BoolReply());
}

// Differs from SubscribeToPushNotification in the endpoint alone; request type, headers and reader
// are the same.
rx::Observable<std::optional<QString>> TrevalisAPI::SubscribeToPushNotificationAnonymous(
    const PushSubscriptionRequest& request) const {
    return GetRequestObservable(HttpMethod::Post, QStringLiteral("push/subscribeAnonymous"), JsonBody(request),
                                GetStandardHeaders(), StringReply());
}

// Differs from UnsubscribeFromPushNotification in the endpoint alone, and may likewise yield none.
rx::Observable<std::optional<bool>> TrevalisAPI::UnsubscribeFromPushNotificationAnonymous(
    const PushUnsubscriptionRequest& request) const {
    return GetRequestObservable(HttpMethod::Post, QStringLiteral("push/unsubscribeAnonymous"), JsonBody(request),
                                GetStandardHeaders(), BoolReply());
}

}  // namespace varnholm
