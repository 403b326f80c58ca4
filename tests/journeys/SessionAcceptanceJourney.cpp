#include "tests/journeys/support/AccountSteps.h"
#include "tests/journeys/support/WireSteps.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <algorithm>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

/// Opens the receipts list from the account screen, without settling, and waits for the backend.
void OpenReceiptsNow(AppDriver& app) {
    ASSERT_TRUE(app.TapTextNow("Orders and vouchers"));
    ASSERT_TRUE(app.WaitForRepliesNow());
}

/// Steps the clock in frames until the backend has answered everything that went out.
void SettleReplies(AppDriver& app) {
    for (int i = 0; i < 40; ++i) {
        app.Advance(50ms);
        ASSERT_TRUE(app.WaitForRepliesNow());
    }
}

TEST(SessionAcceptanceJourney, EveryBackendRequestCarriesJsonAndTheTravellersLanguage) {
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("fi")}) {
        SCOPED_TRACE(language.toStdString());
        AppDriver app(WholeApp{.language = language});
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        int backend = 0;
        for (const auto& request : app.Requests()) {
            if (!request.secure) {
                continue;  // pictures and web pages are not the backend's
            }
            ++backend;
            SCOPED_TRACE(request.target);
            if (request.path == "preorder" || request.path == "ping") {
                EXPECT_FALSE(HeaderOf(request, "content-type").has_value());
                EXPECT_FALSE(HeaderOf(request, "accept-language").has_value());
                continue;
            }
            EXPECT_EQ(HeaderOf(request, "content-type"), std::optional<std::string>("application/json"));
            EXPECT_EQ(HeaderOf(request, "accept-language"), std::optional<std::string>(language.toStdString()));
            EXPECT_FALSE(HeaderOf(request, "authorization").has_value()) << "nobody is logged in";
        }
        EXPECT_GT(backend, 3);
        const auto versions = RequestsExactlyTo(app, "GET", "appVersion");
        ASSERT_FALSE(versions.empty());
        EXPECT_EQ(versions.front().target, "appVersion?platform=Android");
        EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
    }
}

TEST(SessionAcceptanceJourney, AFreshInstallationRegistersAnonymouslyTwiceAndFetchesItsFlightsByItsDevice) {
    AppDriver app(WholeApp{.firstRun = true});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    const auto updates = RequestsExactlyTo(app, "POST", "account/UpdateAnonymousUser");
    // The login state is read once for "not logged in" before the real state, which is the same.
    ASSERT_EQ(updates.size(), 2U);
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(updates[0].body)).object();
    const QString device = body.value("UniqueDeviceToken").toString();
    EXPECT_FALSE(QUuid::fromString(device).isNull()) << updates[0].body;
    EXPECT_EQ(device.size(), 36);
    EXPECT_EQ(updates[1].body, updates[0].body);
    EXPECT_EQ(body.value("DevicePlatform").toString(), "android") << updates[0].body;
    EXPECT_GE(RequestsExactlyTo(app, "GET", "myflightsAnonymous/" + device.toStdString()).size(), 1U);
    EXPECT_TRUE(RequestsExactlyTo(app, "GET", "myflights").empty()) << "nobody is logged in";
}

TEST(SessionAcceptanceJourney, ARememberedLoginStartsWithOneAnonymousSynchronisationThenTheTravellersFlights) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    LogInAsDemo(app, true);
    ASSERT_FALSE(app.Keyring().empty());
    app.Backend().ClearLog();
    app.Restart();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_EQ(RequestsExactlyTo(app, "POST", "account/UpdateAnonymousUser").size(), 1U);
    const auto flights = RequestsExactlyTo(app, "GET", "myflights");
    ASSERT_GE(flights.size(), 1U);
    EXPECT_FALSE(BearerTokenOf(flights.back()).empty());
    EXPECT_GE(RequestsExactlyTo(app, "GET", "account/Get").size(), 1U)
        << "the profile is fetched for the restored login";
}

/// A remembered login whose token ran out while the app was closed is renewed once at the next start,
/// however many calls want it at that moment, and they all go out with the new token. The time passes
/// with the app closed: an open app renews the token before it runs out.
TEST(SessionAcceptanceJourney, AnExpiredRememberedLoginIsRefreshedOnceForEveryCallAtStart) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // Long enough that the login's settling, which moves the clock by a minute or so, renews nothing.
    app.Backend().SetTokenLifetime(600s);
    LogInAsDemo(app, true);
    ASSERT_TRUE(RequestsExactlyTo(app, "POST", "account/LoginRefresh").empty());
    // A poll that the last settle started is answered before the app closes, so that it is not logged
    // as if the next start had sent it.
    ASSERT_TRUE(app.WaitForRepliesNow());
    const QStringList before = SentTokens(app);
    app.Stop();
    app.Advance(1200s);
    app.Backend().ClearLog();
    app.Start();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    for (const auto& request : app.Requests()) {
        EXPECT_FALSE(before.contains(QString::fromStdString(BearerTokenOf(request))))
            << "the expired token went out to " << request.target;
    }
    EXPECT_EQ(RequestsExactlyTo(app, "POST", "account/LoginRefresh").size(), 1U);
    const auto profiles = RequestsExactlyTo(app, "GET", "account/Get");
    const auto flights = RequestsExactlyTo(app, "GET", "myflights");
    ASSERT_FALSE(profiles.empty());
    ASSERT_FALSE(flights.empty());
    for (const auto& call : {profiles.front(), flights.front()}) {
        SCOPED_TRACE(call.target);
        EXPECT_EQ(call.status, 200);
        EXPECT_FALSE(before.contains(QString::fromStdString(BearerTokenOf(call)))) << "the expired token went out";
    }
}

/// A 401 to a call for a signed-in traveller is repeated once with the access data asked for again;
/// while the token is valid by the clock that is the same token, and the repeat's outcome stands.
TEST(SessionAcceptanceJourney, ARefusedCallIsRepeatedOnceWithTheSameValidToken) {
    struct Case {
        int refusals;
        const char* shown;
    };
    for (const Case& c :
         {Case{1, "Current"}, Case{2, "We couldn't load your receipts. Check your connection and try again."}}) {
        SCOPED_TRACE(c.refusals);
        AppDriver app(WholeApp{});
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        LogInAsDemo(app);
        OpenAccount(app);
        app.Backend().ClearLog();
        app.Backend().Inject({.path = "order/GetOrders", .status = 401, .times = c.refusals});
        OpenReceiptsNow(app);
        SettleReplies(app);
        const auto orders = RequestsExactlyTo(app, "GET", "order/GetOrders");
        ASSERT_EQ(orders.size(), 2U);
        EXPECT_FALSE(BearerTokenOf(orders[0]).empty());
        EXPECT_EQ(BearerTokenOf(orders[1]), BearerTokenOf(orders[0]));
        EXPECT_TRUE(RequestsExactlyTo(app, "POST", "account/LoginRefresh").empty()) << "the token was still valid";
        app.Settle();
        EXPECT_TRUE(app.Shows(c.shown)) << app.VisibleTexts().join(" | ").toStdString();
    }
}

/// The token is handed out as it is while more than 10 s of it are left by the clock, and renewed
/// through the refresh before the call goes out once fewer are left.
TEST(SessionAcceptanceJourney, TheTokenIsRenewedBeforeACallOnlyWithinTenSecondsOfItsExpiry) {
    struct Case {
        std::chrono::seconds left;
        bool refreshed;
    };
    for (const Case& c : {Case{13s, false}, Case{8s, true}, Case{-60s, true}}) {
        SCOPED_TRACE(c.left.count());
        AppDriver app(WholeApp{});
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        app.Backend().SetTokenLifetime(600s);
        LogInAsDemo(app);
        OpenAccount(app);
        const auto logins = RequestsExactlyTo(app, "POST", "account/Login");
        ASSERT_EQ(logins.size(), 1U);
        // The app dates the expiry from when it read the login's answer: after the login went out and
        // before the profile was asked for with the new token. Each case takes the bound that keeps it
        // on its side of the 10 s.
        const auto profiles = RequestsExactlyTo(app, "GET", "account/Get");
        ASSERT_FALSE(profiles.empty());
        const QDateTime expiry = (c.refreshed ? profiles.front().at : logins[0].at).addSecs(600);
        const qint64 wait = app.Clock().UtcNow().msecsTo(expiry) - std::chrono::milliseconds(c.left).count();
        ASSERT_GT(wait, 0) << "the login took too long for this case";
        app.Advance(std::chrono::milliseconds(wait));
        ASSERT_TRUE(app.WaitForRepliesNow());
        app.Backend().ClearLog();
        OpenReceiptsNow(app);
        SettleReplies(app);
        const auto refreshes = RequestsExactlyTo(app, "POST", "account/LoginRefresh");
        const auto orders = RequestsExactlyTo(app, "GET", "order/GetOrders");
        ASSERT_EQ(orders.size(), 1U) << "no 401 either way";
        EXPECT_EQ(refreshes.size(), c.refreshed ? 1U : 0U);
        if (c.refreshed && !refreshes.empty()) {
            EXPECT_LE(refreshes[0].at, orders[0].at) << "the refresh comes before the call";
            EXPECT_NE(BearerTokenOf(orders[0]), BearerTokenOf(logins[0])) << "the call carries the new token";
            EXPECT_TRUE(BodyHas(refreshes[0], "AppVersion", "1.0.0")) << refreshes[0].body;
        }
        EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
    }
}

TEST(SessionAcceptanceJourney, ThreeFailedRefreshesOneSecondApartLogTheTravellerOut) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Backend().SetTokenLifetime(60s);
    LogInAsDemo(app);
    OpenAccount(app);
    app.Advance(70s);
    ASSERT_TRUE(app.WaitForRepliesNow());
    app.Backend().ClearLog();
    app.Backend().Inject({.path = "account/LoginRefresh", .status = 503});
    OpenReceiptsNow(app);
    ASSERT_EQ(RequestsExactlyTo(app, "POST", "account/LoginRefresh").size(), 1U);
    for (int attempt = 2; attempt <= 3; ++attempt) {
        app.Advance(900ms);
        ASSERT_TRUE(app.WaitForRepliesNow());
        EXPECT_EQ(RequestsExactlyTo(app, "POST", "account/LoginRefresh").size(), static_cast<size_t>(attempt - 1))
            << "not before a second has passed";
        app.Advance(200ms);
        ASSERT_TRUE(app.WaitForRepliesNow());
        EXPECT_EQ(RequestsExactlyTo(app, "POST", "account/LoginRefresh").size(), static_cast<size_t>(attempt));
    }
    app.Advance(3s);
    ASSERT_TRUE(app.WaitForRepliesNow());
    EXPECT_EQ(RequestsExactlyTo(app, "POST", "account/LoginRefresh").size(), 3U) << "three attempts in all";
    EXPECT_TRUE(RequestsExactlyTo(app, "GET", "order/GetOrders").empty())
        << "the call never went out with a dead token";
    EXPECT_GE(RequestsExactlyTo(app, "POST", "account/UpdateAnonymousUser").size(), 1U)
        << "logged out, the followed flights go back to the device's own";
    app.Settle();
    while (app.GetApp().Navigation().PresenterStack().size() > 1) {
        app.Back();
    }
    OpenAccount(app);
    EXPECT_TRUE(app.Shows("Log in")) << app.VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(app.Shows("Personal details"));
}

}  // namespace
}  // namespace varnholm
