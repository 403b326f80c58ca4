// The backend client against the stand-in backend, which writes and checks its JSON without the
// app's models: every reply must read, and the sandbox must catch no mistake in what was sent.

#include "platform/net/HttpClient.h"
#include "platform/time/Clock.h"
#include "services/backend/TrevalisAPI.h"
#include "services/http/CertificateManager.h"
#include "services/models/Flight.h"
#include "tests/support/WaitFor.h"
#include "tools/sandbox/Sandbox.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

// Joins the real client stack to an in-process sandbox: HTTP client, certificate manager and API
// object are built against the sandbox's own authority and address. Tests send calls through One,
// which turns an asynchronous call into a plain value, and end with ExpectNoFaults, so a call that
// reads well but was sent wrongly still fails the test.
class TrevalisAPISandboxTest : public testing::Test {
protected:
    // The certificate manager gets the sandbox's authority as its bundle, so the TLS handshake is
    // checked for real and not switched off. The lambda fixes the language code to "fi" for calls
    // that ask for it.
    TrevalisAPISandboxTest()
        : sandbox_(sandbox::Sandbox::Options{.demoPassword = "Demo-pass-1"}),
          clock_(QDateTime::currentDateTimeUtc()),
          client_(std::make_shared<net::HttpClient>()),
          certificates_(std::make_shared<CertificateManager>(sandbox_.AuthorityPem(), client_->Sender(), clock_)),
          api_(std::make_shared<HTTPUtils>(client_, certificates_), BackendByName(sandbox_),
               [] { return QStringLiteral("fi"); }) {}

    /// The backend under the host name its certificate names, as the app's settings give it.
    static QString BackendByName(const sandbox::Sandbox& sandbox) {
        // Only the host is replaced; scheme and port stay as the sandbox gave them, so the URL
        // still reaches the same listener while the name check has "localhost" to match.
        QUrl url = sandbox.BackendUrl();
        url.setHost(QStringLiteral("localhost"));
        return url.toString();
    }

    /// Runs a call to its end; it must give exactly one value and no error.
    template <class T>
    T One(const rx::Observable<T>& call, const char* name) {
        // Collects each value instead of keeping the last one, so that a call that emits twice is
        // told apart from one that emits once.
        std::vector<T> values;
        rx::Error error;
        // Set by failure and by completion but not by a value: a call that emits and then never
        // completes fails the wait below.
        bool ended = false;
        rx::Disposable subscription = call.Subscribe([&](const T& value) { values.push_back(value); },
                                                     [&](rx::Error failure) {
                                                         error = failure;
                                                         ended = true;
                                                     },
                                                     [&] { ended = true; });
        EXPECT_TRUE(test::WaitFor([&] { return ended; })) << name;
        if (error) {
            // The error is a held exception, and its text can only be read by throwing it again.
            // The message goes into the test output under the call's name.
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& failure) {
                ADD_FAILURE() << name << ": " << failure.what();
            }
        }
        // This check does not stop the test. The caller gets the first value if several came, or a
        // default T{} if none did, which is a null pointer for shared pointers and an empty list
        // for lists.
        EXPECT_EQ(values.size(), 1u) << name;
        return values.empty() ? T{} : values.front();
    }

    /// Logs the demo account in and gives its access token.
    QString LogIn() {
        // Client id and device token are fresh random identifiers on each login, so two logins
        // never look like the same device. A null reply gives an empty string, which callers must
        // assert against before they use the token.
        LoginUserRequest login;
        login.Email = QString::fromStdString(sandbox_.DemoEmail());
        login.Password = QString::fromStdString(sandbox_.DemoPassword());
        login.ClientId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        login.AppVersion = QStringLiteral("1.0.0");
        login.MobileDevice.UniqueDeviceToken = QUuid::createUuid();
        login.MobileDevice.Username = login.Email;
        login.MobileDevice.DevicePlatform = PushNotificationPlatform::Android;
        const auto tokens = One(api_.LoginUser(login), "login");
        return tokens ? tokens->accessToken : QString();
    }

    // Turns each mistake the sandbox has noted about a request into a failure with its method,
    // target and reason. It sees only what is noted by the time it runs, so it belongs at the end
    // of a test, after the last call.
    void ExpectNoFaults() {
        for (const auto& fault : sandbox_.Faults()) {
            ADD_FAILURE() << fault.method << " " << fault.target << ": " << fault.reason;
        }
    }

    // Members are built in this order and destroyed in reverse. The certificate manager needs the
    // sandbox, the client and the clock, and the API needs the client and the certificate manager,
    // so moving a line here would hand an unbuilt object to a constructor.
    sandbox::Sandbox sandbox_;
    ManualClock clock_;
    std::shared_ptr<net::HttpClient> client_;
    std::shared_ptr<CertificateManager> certificates_;
    TrevalisAPI api_;
};

// Covers the replies that need no access token. Where the result is not compared, as for news, the
// check is the one inside One: a single value, no error, and the list itself may be empty.
TEST_F(TrevalisAPISandboxTest, EveryPublicReplyReads) {
    EXPECT_FALSE(One(api_.GetDepartures(), "departures").empty());
    EXPECT_FALSE(One(api_.GetArrivals(), "arrivals").empty());
    EXPECT_FALSE(IsMinDateTime(One(api_.GetServerTime(), "time")->Time));
    EXPECT_FALSE(One(api_.MinimumSupportedAppVersion("Android"), "version")->Version.isEmpty());
    EXPECT_NE(One(api_.GetWebsiteSettings(), "website settings"), nullptr);
    EXPECT_FALSE(One(api_.GetTranslations(), "translations").empty());
    EXPECT_NE(One(api_.GetMapEndpoints(), "map endpoints"), nullptr);
    One(api_.GetNews(), "news");
    EXPECT_NE(One(api_.GetNewsroomConfiguration(), "newsroom"), nullptr);
    const auto queues = One(api_.GetQueues(), "queues");
    // An ASSERT, because the next call takes its name from front(), which is undefined on an empty
    // list.
    ASSERT_FALSE(queues.empty());
    One(api_.GetForecasts(queues.front()->Name), "forecasts");
    EXPECT_FALSE(One(api_.GetServices(), "services").empty());
    One(api_.GetServiceCategories(), "service categories");
    EXPECT_NE(One(api_.GetParkingConfig(), "parking config"), nullptr);
    EXPECT_FALSE(One(api_.GetParkingHalls(), "parking halls").empty());
    One(api_.GetParkingPrices(clock_.UtcNow().addDays(1)), "parking prices");
    EXPECT_TRUE(One(api_.GetIsParkingInMaintenanceMode(), "maintenance").has_value());
    EXPECT_NE(One(api_.GetPremiumLanePrice(), "premium lane price"), nullptr);
    EXPECT_NE(One(api_.GetParkingOnlinePaymentConfiguration(), "online payment"), nullptr);
    ExpectNoFaults();
}

// Follows one account through its data: the token from the login is passed to each account call,
// and the identifiers used later come from earlier replies, not from constants.
TEST_F(TrevalisAPISandboxTest, DemoAccountsRepliesReadAndBodiesPass) {
    const QString token = LogIn();
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(One(api_.GetUserAccount(token), "profile")->Email, QString::fromStdString(sandbox_.DemoEmail()));
    EXPECT_FALSE(One(api_.GetCardDetails(token), "cards").empty());
    const auto orders = One(api_.GetOrders(token), "orders");
    ASSERT_FALSE(orders.empty());
    // Receipts are summed over all orders and compared only as a total. With 3 orders the sum must
    // reach 3, so an order with two receipts would make up for one with none.
    std::size_t receipts = 0;
    for (const auto& order : orders) {
        receipts += order->Receipts().size();
        // Each order in the list is fetched again by its id, which checks that the single-order
        // reply reads as well as the list and names the same order.
        EXPECT_EQ(One(api_.GetOrder(token, order->OrderId), "order")->OrderId, order->OrderId);
    }
    EXPECT_GE(receipts, orders.size());

    const auto departures = One(api_.GetDepartures(), "departures");
    ASSERT_FALSE(departures.empty());
    EXPECT_LT(One(api_.AddMyFlight(departures.front()->Tag, token), "follow").statusCode, 300);
    const auto followed = One(api_.GetMyFlights(token), "followed");
    // Looks for the tag among all followed flights instead of expecting one entry, since the
    // account may follow others already.
    EXPECT_TRUE(std::any_of(followed.begin(), followed.end(),
                            [&](const auto& flight) { return flight->Tag == departures.front()->Tag; }));
    EXPECT_LT(One(api_.RemoveMyFlight(departures.front()->Tag, token), "unfollow").statusCode, 300);
    EXPECT_NE(One(api_.GetOneTimePasswordToken(token), "one-time token"), nullptr);
    ExpectNoFaults();
}

// Works without a login: the device identifier stands in for the user. The same value must be used
// for registering, following, listing and unfollowing, or the list would belong to another device.
TEST_F(TrevalisAPISandboxTest, AnonymousFollowingAndPushRequestsPass) {
    const QUuid device = QUuid::createUuid();
    UpdateAnonymousUserRequest anonymous;
    anonymous.UniqueDeviceToken = device;
    anonymous.DevicePlatform = PushNotificationPlatform::Android;
    EXPECT_LT(One(api_.UpdateAnonymousUser(anonymous), "anonymous user").statusCode, 300);
    const auto arrivals = One(api_.GetArrivals(), "arrivals");
    ASSERT_FALSE(arrivals.empty());
    EXPECT_LT(One(api_.AddMyFlightAnonymous(arrivals.front()->Tag, device), "follow").statusCode, 300);
    const auto followed = One(api_.GetMyFlightsAnonymous(device), "followed");
    // Exactly one entry can be demanded here because the identifier was created in this test, so
    // no earlier flight can belong to it.
    ASSERT_EQ(followed.size(), 1u);
    // The followed flight was taken from the arrivals, so its direction must survive the way
    // through the backend and back.
    EXPECT_FALSE(followed.front()->ToSpecificFlight()->IsDeparture());
    EXPECT_LT(One(api_.RemoveMyFlightAnonymous(arrivals.front()->Tag, device), "unfollow").statusCode, 300);

    PushRegistrationRequest registration;
    registration.PushToken = QString::fromStdString(sandbox_.NewDeviceToken());
    registration.Platform = PushNotificationPlatform::Android;
    // The push service knows the user by the device identifier as text without braces; the
    // subscription below reuses this same string.
    registration.UserId = device.toString(QUuid::WithoutBraces);
    const auto endpoint = One(api_.RegisterForPushNotifications(registration), "push registration");
    // The subscription is built from the endpoint's ARN, so a null reply has to stop the test
    // here.
    ASSERT_NE(endpoint, nullptr);
    PushSubscriptionRequest subscription{endpoint->EndpointArn, QStringLiteral("fi-topic"), registration.UserId};
    One(api_.SubscribeToPushNotification(subscription), "push subscription");
    ExpectNoFaults();
}

// Each store type is read first as a list and then by the id of its first entry, so no store id is
// fixed in the test.
TEST_F(TrevalisAPISandboxTest, StoresAndTheirProductsRead) {
    const auto shops = One(api_.GetClickAndCollectStores(), "click-and-collect stores");
    ASSERT_FALSE(shops.empty());
    EXPECT_EQ(One(api_.GetClickAndCollectStore(shops.front()->StoreId), "store")->StoreId, shops.front()->StoreId);
    One(api_.GetClickAndCollectProducts(shops.front()->StoreId, ""), "products");
    const auto lounges = One(api_.GetLoungeStores(), "lounges");
    ASSERT_FALSE(lounges.empty());
    const auto lounge = One(api_.GetLoungeStore(lounges.front()->StoreId), "lounge");
    ASSERT_NE(lounge, nullptr);
    // The first bookable date comes from the lounge itself, so counting the slots of that day must
    // work without throwing.
    EXPECT_NO_THROW(lounge->GetBookableSlotsCount(lounge->FirstBookableDate()));
    EXPECT_FALSE(One(api_.GetLoungeStoreProducts(lounge->StoreId, ""), "lounge products").empty());
    const auto toGo = One(api_.GetPreOrderStores(), "pre-order stores");
    // An empty list of pre-order stores is accepted; products are then not asked for.
    if (!toGo.empty()) {
        One(api_.GetPreOrderProducts(toGo.front()->StoreId, ""), "pre-order products");
    }
    ExpectNoFaults();
}

// Builds one order with three parts, creates it, completes it, and reads it again from the
// backend, so the checks compare what was stored and not the request object.
TEST_F(TrevalisAPISandboxTest, ParkingCheckoutWithAddOnsIsPaidAndReadBack) {
    const QString token = LogIn();
    ASSERT_FALSE(token.isEmpty());
    const auto cards = One(api_.GetCardDetails(token), "cards");
    const auto card = std::find_if(cards.begin(), cards.end(), [](const auto& each) { return each->IsDefault; });
    ASSERT_NE(card, cards.end());
    const auto halls = One(api_.GetParkingHalls(), "halls");
    ASSERT_FALSE(halls.empty());

    CreateOrderRequest request;
    request.PaymentTokenId = (*card)->TokenId;
    request.ParkingOrder = std::make_shared<ParkingOrder>();
    // The clock was set to the real time when the fixture was built, so parking from day 2 to day
    // 4 lies in the future for the sandbox too.
    request.ParkingOrder->StartTime = clock_.UtcNow().addDays(2);
    request.ParkingOrder->EndTime = clock_.UtcNow().addDays(4);
    request.ParkingOrder->ParkingHall = halls.front()->Name;
    request.ParkingOrder->Price = 4200;
    request.ParkingOrder->LicensePlate = QStringLiteral("ABC-123");
    request.PremiumLaneOrder = std::make_shared<PremiumLaneOrder>(1500, 290);
    // The premium lane begins and ends at the parking start, while the car wash below is picked up
    // at the parking end. The add-ons take their times from the parking order, so a change to its
    // dates moves them along.
    request.PremiumLaneOrder->ValidFrom = request.ParkingOrder->StartTime;
    request.PremiumLaneOrder->ValidTo = request.ParkingOrder->StartTime;
    request.PremiumLaneOrder->PremiumLanePassengers = {{true, "Aino", "Virta", "aino@example.fi"}};
    request.CarWashOrder = std::make_shared<CarWashOrder>();
    request.CarWashOrder->PickupDate = request.ParkingOrder->EndTime;
    request.CarWashOrder->WashType = CarWashType::Combined;
    request.CarWashOrder->SetTotalPrice(3900);
    // The sum is taken from the parts' own totals, so changing a price above cannot leave a stale
    // total in the request.
    request.TotalPrice = request.ParkingOrder->TotalPrice() + request.PremiumLaneOrder->TotalPrice() +
                         request.CarWashOrder->TotalPrice();
    const auto created = One(api_.CreateOrder(token, request), "create order");
    ASSERT_NE(created, nullptr);
    EXPECT_LT(One(api_.CompleteOrder(token, created->OrderId), "complete order").statusCode, 300);

    const auto paid = One(api_.GetOrder(token, created->OrderId), "paid order");
    ASSERT_NE(paid, nullptr);
    ASSERT_NE(paid->ParkingOrder, nullptr);
    EXPECT_EQ(paid->ParkingOrder->LicensePlate, "ABC-123");
    ASSERT_NE(paid->CarWashOrder, nullptr);
    EXPECT_EQ(paid->CarWashOrder->WashType, CarWashType::Combined);
    // Parking and both add-ons are paid as one purchase, so there must be one combined receipt and
    // not one for each part.
    ASSERT_EQ(paid->Receipts().size(), 1u);
    EXPECT_EQ(paid->Receipts()[0]->Type, Receipt::ReceiptType::PARKING_WITH_ADDON);
    ExpectNoFaults();
}

}  // namespace
}  // namespace varnholm
