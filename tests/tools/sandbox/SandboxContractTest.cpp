// The app's own backend client against the sandbox: whatever it sends must keep the contract.
#include "tests/tools/sandbox/SandboxClient.h"

#include "services/backend/TrevalisAPI.h"
#include "tests/services/http/HttpTestBed.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace varnholm::sandbox::testing {
namespace {

// Connects the app's TrevalisAPI to a sandbox of its own for each test. Operations go through
// Expect, which reports the errors the client sees, and the tests end by checking the faults that
// the sandbox noted on its side.
class SandboxContract : public HttpTestBed {
protected:
    SandboxContract() : sandbox_(TestOptions()) {
        // The sandbox's HTTPS certificate comes from its own authority, so the client has to be
        // given that authority before the first call.
        UseBundle(sandbox_.AuthorityPem());
        // The move leaves `http_` empty; from here on the client is reached through
        // `http_shared_`.
        http_shared_ = std::shared_ptr<HTTPUtils>(std::move(http_));
        api_ = std::make_unique<TrevalisAPI>(http_shared_, sandbox_.BackendUrl().toString(),
                                             [] { return QStringLiteral("fi"); });
    }

    /// Runs one operation and expects it to end without an error.
    template <class T>
    std::vector<T> Expect(const char* name, const rx::Observable<T>& operation) {
        // Failures in here are reported at the same line for each operation, so the trace adds the
        // name that tells them apart.
        SCOPED_TRACE(name);
        Outcome<T> outcome = Run(operation);
        // Does not stop the test, so one broken operation does not hide the others. The returned
        // values may then be empty, and callers that index them check the size first.
        EXPECT_EQ(outcome.error, nullptr) << Describe(outcome.error) << log_.All().toStdString();
        return outcome.values;
    }

    // An exception pointer can be read only by throwing it again. A null error gives an empty
    // string, and an exception not derived from std::exception passes on to the caller.
    static std::string Describe(const rx::Error& error) {
        try {
            if (error) {
                std::rethrow_exception(error);
            }
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    // One line per fault, in the form "method target: reason", and empty when there are none.
    std::string FaultList() const {
        std::string text;
        for (const Fault& fault : sandbox_.Faults()) {
            text += fault.method + " " + fault.target + ": " + fault.reason + "\n";
        }
        return text;
    }

    // Declared before the client members, so it is destroyed after them and the server outlives
    // the client that talks to it.
    Sandbox sandbox_;
    std::shared_ptr<HTTPUtils> http_shared_;
    std::unique_ptr<TrevalisAPI> api_;
};

TEST_F(SandboxContract, EveryReadWithoutAnAccountKeepsTheContract) {
    Expect("departures", api_->GetDepartures());
    Expect("arrivals", api_->GetArrivals());
    Expect("server time", api_->GetServerTime());
    Expect("version", api_->MinimumSupportedAppVersion(QStringLiteral("Android")));
    Expect("premium lane", api_->GetPremiumLanePrice());
    Expect("pre-order stores", api_->GetPreOrderStores());
    Expect("pre-order products", api_->GetPreOrderProducts(QStringLiteral("togo-kahvila-kuura"), QString()));
    Expect("click and collect", api_->GetClickAndCollectStores());
    Expect("click and collect store", api_->GetClickAndCollectStore(QStringLiteral("cc-nordic-deli")));
    Expect("click and collect products", api_->GetClickAndCollectProducts(QStringLiteral("cc-nordic-deli"), QString()));
    Expect("lounges", api_->GetLoungeStores());
    Expect("lounge", api_->GetLoungeStore(QStringLiteral("lounge-varnholm")));
    Expect("lounge products", api_->GetLoungeStoreProducts(QStringLiteral("lounge-varnholm"), QString()));
    Expect("offer", api_->GetOffer(QStringLiteral("offer-morning-coffee")));
    Expect("website settings", api_->GetWebsiteSettings());
    Expect("queues", api_->GetQueues());
    Expect("forecasts", api_->GetForecasts(QStringLiteral("Security Point 2 Down")));
    Expect("services", api_->GetServices());
    Expect("services of a category", api_->GetServicesForCategory(QStringLiteral("lounges")));
    Expect("categories", api_->GetServiceCategories());
    Expect("news", api_->GetNews());
    Expect("newsroom", api_->GetNewsroomConfiguration());
    Expect("translations", api_->GetTranslations());
    Expect("map", api_->GetMapEndpoints());
    Expect("parking config", api_->GetParkingConfig());
    Expect("maintenance", api_->GetIsParkingInMaintenanceMode());
    Expect("halls", api_->GetParkingHalls());
    // Noon on the day after the sandbox's clock, which TestOptions fixes at 09:00 UTC on 15 June
    // 2026, so the requested time lies ahead of it.
    Expect("prices", api_->GetParkingPrices(QDateTime(QDate(2026, 6, 16), QTime(12, 0), QTimeZone::utc())));
    Expect("online payment", api_->GetParkingOnlinePaymentConfiguration());
    // Catches requests that the sandbox answered without an error but still noted as breaking the
    // contract, which Expect cannot see.
    EXPECT_TRUE(sandbox_.Faults().empty()) << FaultList();
    // The verifier also fetches the authority's revocation list over plain http; count backend calls only.
    const auto& requests = sandbox_.Requests();
    const auto revocationFetches =
        std::count_if(requests.begin(), requests.end(), [](const auto& call) { return call.path.starts_with("crl/"); });
    // One request for each of the 29 operations above, so a repeated or skipped call shows up
    // here. With 30 logged requests, one of them under "crl/", the difference is 29. Adding an
    // operation means raising the number.
    EXPECT_EQ(requests.size() - static_cast<std::size_t>(revocationFetches), 29u);
}

// Logs in once and uses the token for the account's own paths, then goes through the refresh, the
// anonymous device and the push registration. Later steps reuse the identifiers and replies of
// earlier ones, so the order matters.
TEST_F(SandboxContract, TheAccountPathsKeepTheContract) {
    LoginUserRequest login;
    login.Email = QString::fromStdString(sandbox_.DemoEmail());
    login.Password = QString::fromStdString(sandbox_.DemoPassword());
    // Kept in `login` because the refresh below sends the same client id, version and device
    // again.
    login.ClientId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    login.AppVersion = QStringLiteral("1.0.0");
    login.MobileDevice.UniqueDeviceToken = QUuid::createUuid();
    login.MobileDevice.DevicePlatform = PushNotificationPlatform::Android;
    const auto tokens = Expect("login", api_->LoginUser(login));
    // Both checks end the test on failure, because the lines below read through this pointer.
    ASSERT_EQ(tokens.size(), 1u);
    ASSERT_TRUE(tokens[0]);
    const QString token = tokens[0]->accessToken;

    Expect("profile", api_->GetUserAccount(token));
    Expect("followed flights", api_->GetMyFlights(token));
    Expect("orders", api_->GetOrders(token));
    Expect("cards", api_->GetCardDetails(token));
    Expect("one-time token", api_->GetOneTimePasswordToken(token));
    PaymentCardSetDefaultRequest card;
    // No step here adds a card, so 4102 has to be one that the demo account starts with. The
    // renaming below uses the same one.
    card.TokenId = 4102;
    Expect("default card", api_->SetDefaultCard(token, card));
    Expect("card name", api_->SetCardName(token, QStringLiteral("Matkakortti"), 4102));

    LoginRefreshRequest refresh;
    refresh.ClientId = login.ClientId;
    refresh.AppVersion = login.AppVersion;
    refresh.RefreshToken = tokens[0]->refreshToken;
    refresh.MobileDevice = login.MobileDevice;
    // Comes after the calls that use `token`, so none of them depends on whether the old token
    // outlives a refresh.
    Expect("refresh", api_->LoginRefresh(refresh));

    // A separate id from the one used at login, so these calls stand for a device without an
    // account. The update and the flight read must send the same one.
    const QUuid device = QUuid::createUuid();
    UpdateAnonymousUserRequest anonymous;
    anonymous.UniqueDeviceToken = device;
    anonymous.DevicePlatform = PushNotificationPlatform::Android;
    Expect("anonymous user", api_->UpdateAnonymousUser(anonymous));
    Expect("anonymous flights", api_->GetMyFlightsAnonymous(device));
    ForgotPasswordRequest forgot;
    forgot.username = login.Email;
    Expect("forgot password", api_->ForgotPassword(forgot));

    PushRegistrationRequest push;
    // The sandbox issues the device token itself, so the test does not make one up.
    push.PushToken = QString::fromStdString(sandbox_.NewDeviceToken());
    push.Platform = PushNotificationPlatform::Android;
    push.UserId = login.Email;
    const auto endpoint = Expect("push registration", api_->RegisterForPushNotifications(push));
    ASSERT_EQ(endpoint.size(), 1u);
    ASSERT_TRUE(endpoint[0]);
    PushSubscriptionRequest subscription;
    // Taken from the registration's reply, so the subscription can only follow a successful
    // registration.
    subscription.EndpointArn = endpoint[0]->EndpointArn;
    // The date in the topic is the day of the fixed clock in TestOptions; if that clock is
    // changed, look at this value too.
    subscription.TopicId = QStringLiteral("fi-2026-06-15T12-00-00Z-AY101");
    subscription.UserId = login.Email;
    Expect("subscription", api_->SubscribeToPushNotification(subscription));
    EXPECT_TRUE(sandbox_.Faults().empty()) << FaultList();
}

}  // namespace
}  // namespace varnholm::sandbox::testing
