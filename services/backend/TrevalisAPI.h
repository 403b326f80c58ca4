#pragma once

#include "platform/net/HttpResponse.h"
#include "platform/rx/Observable.h"
#include "services/backend/AccountModels.h"
#include "services/backend/AirportService.h"
#include "services/backend/ConfigurationModels.h"
#include "services/backend/MapEndpoints.h"
#include "services/backend/ParkingModels.h"
#include "services/backend/PaymentCardModels.h"
#include "services/backend/PushModels.h"
#include "services/backend/SecurityModels.h"
#include "services/http/HTTPUtils.h"
#include "services/models/BackendFlights.h"
#include "services/models/CheckoutModels.h"
#include "services/models/Offer.h"
#include "services/models/Order.h"
#include "services/models/StoreModels.h"
#include "services/session/IUserAccessDataSource.h"

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// The client of the operator's backend: one operation per endpoint, each returning a cold
/// observable of the typed reply (nothing is sent before a subscription). Authenticated calls
/// repeat once after a 401 with access data asked for again. A list reply that is null completes
/// without a value; an object reply that is null arrives as a null pointer. Main thread only.
class TrevalisAPI {
public:
    template <class T>
    using Model = rx::Observable<std::shared_ptr<T>>;
    template <class T>
    using List = rx::Observable<std::vector<std::shared_ptr<T>>>;
    using Raw = rx::Observable<net::HttpResponse>;

    static constexpr const char* USER_TOKEN_TYPE = "bearer";

    /// `serverUrl` ends with "/"; `languageCode` gives the loaded language's code (empty for none).
    TrevalisAPI(std::shared_ptr<HTTPUtils> http, QString serverUrl, std::function<QString()> languageCode);

    /// Where authenticated calls get fresh access data after a 401; held weakly.
    void SetAccessDataProvider(std::weak_ptr<IUserAccessDataSource> provider);

    /// The backend's base address, from the settings.
    QString SERVER_URL() const;
    /// SERVER_URL followed by the endpoint path, unchanged.
    QString GetAPIEndpointURL(const QString& endpoint) const;
    HTTPUtils::Headers GetStandardHeaders() const;
    HTTPUtils::Headers GetAuthenticationHeaders(const QString& userAccessToken) const;

    // Flights.
    List<Departure> GetDepartures() const;
    List<Arrival> GetArrivals() const;
    Raw AddMyFlight(const QString& flightTag, const QString& userAccessToken) const;
    List<Flights::Flight> GetMyFlights(const QString& userAccessToken) const;
    Raw RemoveMyFlight(const QString& flightTag, const QString& userAccessToken) const;
    Raw AddMyFlightAnonymous(const QString& flightTag, const QUuid& uniqueDeviceToken) const;
    List<Flights::Flight> GetMyFlightsAnonymous(const QUuid& uniqueDeviceToken) const;
    Raw RemoveMyFlightAnonymous(const QString& flightTag, const QUuid& uniqueDeviceToken) const;

    // Account.
    Model<RegisterUserResponse> RegisterUser(const RegisterUserRequest& request) const;
    Model<LoginUserResponse> LoginUser(const LoginUserRequest& request) const;
    Model<LoginRefreshResponse> LoginRefresh(const LoginRefreshRequest& request) const;
    Model<UserAccount> GetUserAccount(const QString& userAccessToken) const;
    Raw UpdateUserAccount(const QString& userAccessToken, const UpdateUserAccountRequest& request) const;
    Raw ChangePassword(const QString& userAccessToken, const ChangePasswordRequest& request) const;
    Raw ForgotPassword(const ForgotPasswordRequest& request) const;
    Raw UpdateAnonymousUser(const UpdateAnonymousUserRequest& request) const;
    Model<PasswordToken> GetOneTimePasswordToken(const QString& userAccessToken) const;
    Raw PingServer() const;
    Model<AppUpdate> MinimumSupportedAppVersion(const QString& platform) const;

    // Orders and payment cards.
    Model<PremiumLanePriceResponse> GetPremiumLanePrice() const;
    Model<Order> CreateOrder(const QString& userAccessToken, const CreateOrderRequest& request) const;
    Raw CompleteOrder(const QString& userAccessToken, int orderId) const;
    Model<Order> GetOrder(const QString& userAccessToken, int orderId) const;
    List<Order> GetOrders(const QString& userAccessToken) const;
    /// The hosted card form's address from the reply's "location" header; none without one.
    rx::Observable<std::optional<QUrl>> AddCard(const QString& userAccessToken) const;
    List<PaymentCard> GetCardDetails(const QString& userAccessToken) const;
    Raw DeleteCard(const QString& userAccessToken, int tokenId) const;
    Raw SetCardName(const QString& userAccessToken, const QString& newCardName, int tokenId) const;
    Raw SetCardNames(const QString& userAccessToken,
                     const std::vector<PaymentCardChangeNameRequest>& changeRequests) const;
    Raw SetDefaultCard(const QString& userAccessToken, const PaymentCardSetDefaultRequest& request) const;
    Model<Order> AddPromocode(const QString& userAccessToken, const QString& promocode) const;
    /// Marks the order VOUCHER_COMPLETED at once and sends it; its former status comes back when
    /// the call fails or yields no order.
    Model<Order> ConfrimPromocode(const QString& userAccessToken, const std::shared_ptr<Order>& order) const;

    // Stores and products. A product call sends the token when one is given, without the 401 rule.
    List<ToGoStore> GetPreOrderStores() const;
    List<ToGoProduct> GetPreOrderProducts(const QString& storeId, const QString& userAccessToken) const;
    List<ClickAndCollectStore> GetClickAndCollectStores() const;
    Model<ClickAndCollectStore> GetClickAndCollectStore(const QString& storeId) const;
    List<ClickAndCollectProduct> GetClickAndCollectProducts(const QString& storeId,
                                                            const QString& userAccessToken) const;
    List<LoungeStore> GetLoungeStores() const;
    Model<LoungeStore> GetLoungeStore(const QString& storeId) const;
    List<LoungeProduct> GetLoungeStoreProducts(const QString& storeId, const QString& userAccessToken) const;
    Model<Offer> GetOffer(const QString& id) const;

    // Airport information.
    Model<AppWebsiteSettings> GetWebsiteSettings() const;
    List<SecurityQueue> GetQueues() const;
    List<SecurityForecast> GetForecasts(const QString& checkpoint) const;
    List<AirportService> GetServices() const;
    List<AirportService> GetServicesForCategory(const QString& categoryId) const;
    List<ServiceCategory> GetServiceCategories() const;
    Model<varnholm::ServerTime> GetServerTime() const;
    List<NewsPost> GetNews() const;
    Model<NewsroomConfiguration> GetNewsroomConfiguration() const;
    List<LocalizedStringData> GetTranslations() const;
    Model<MapEndpoints> GetMapEndpoints() const;

    // Parking.
    Model<ParkingConfig> GetParkingConfig() const;
    /// Plain text or JSON; none when the reply is empty.
    rx::Observable<std::optional<bool>> GetIsParkingInMaintenanceMode() const;
    List<ParkingHall> GetParkingHalls() const;
    /// Prices of stays from `startTime`, sent as UTC "yyyy-MM-ddTHH:mm:ssZ".
    List<ParkingPrice> GetParkingPrices(const QDateTime& startTime) const;
    Model<ParkingOnlinePaymentConfiguration> GetParkingOnlinePaymentConfiguration() const;

    // Push notifications.
    Model<PushRegistrationResponse> RegisterForPushNotifications(const PushRegistrationRequest& request) const;
    rx::Observable<std::optional<QString>> SubscribeToPushNotification(const PushSubscriptionRequest& request) const;
    rx::Observable<std::optional<bool>> UnsubscribeFromPushNotification(const PushUnsubscriptionRequest& request) const;
    rx::Observable<std::optional<QString>> SubscribeToPushNotificationAnonymous(
        const PushSubscriptionRequest& request) const;
    rx::Observable<std::optional<bool>> UnsubscribeFromPushNotificationAnonymous(
        const PushUnsubscriptionRequest& request) const;

    /// An id as one path segment, percent-encoded; none for "", "." and "..", which would name
    /// another resource.
    static std::optional<QString> PathSegment(const QString& id);
    /// A query value escaped as a form value: UTF-8, blanks as "+", everything else reserved as %XX.
    static QString FormValue(const QString& value);

    /// Sends one request with the given headers, dispatched on the method (raw replies).
    Raw GetRequestObservable(net::HttpMethod method, const QString& endpoint, HTTPUtils::Body body,
                             HTTPUtils::Headers headers) const;
    /// Typed replies: GET and POST; any other method logs an error and yields one empty value.
    template <class R>
    rx::Observable<R> GetRequestObservable(net::HttpMethod method, const QString& endpoint, HTTPUtils::Body body,
                                           HTTPUtils::Headers headers, ReplyReader<R> reader) const;

    /// A bearer request that repeats once after a 401 with access data fetched again (raw replies).
    Raw AuthenticatedRequest(net::HttpMethod method, const QString& userAccessToken, const QString& endpoint,
                             HTTPUtils::Body body) const;
    template <class R>
    rx::Observable<R> AuthenticatedRequest(net::HttpMethod method, const QString& userAccessToken,
                                           const QString& endpoint, HTTPUtils::Body body, ReplyReader<R> reader) const;

private:
    /// What a request needs once it has been made: calls may run after the client is gone.
    struct Core;

    template <class T>
    Model<T> Get(const QString& endpoint) const;
    /// `readOnWorker` for the lists that run to thousands of items, read off the main thread.
    template <class T>
    List<T> GetList(const QString& endpoint, HTTPUtils::Headers headers, bool readOnWorker = false) const;
    template <class T>
    List<T> GetList(const QString& endpoint, bool readOnWorker = false) const;
    template <class T>
    List<T> GetProducts(const QString& storeId, const std::optional<QString>& path,
                        const QString& userAccessToken) const;

    std::shared_ptr<Core> core_;
};

}  // namespace varnholm
