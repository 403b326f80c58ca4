/*
 * Checks push notifications from end to end: the device's token is registered with the backend,
 * notifications become banners, and followed flights become topic subscriptions. The fixture
 * starts the app without a push feed, and each test calls FeedPush at the point where it wants the
 * token to appear. Receive depends on that, because its messages are addressed with the stored
 * token. Results are read from the screen and from the sandbox's request log, and the timed tests
 * alternate between advancing the app's clock and waiting for replies with the clock at rest.
 */
#include "app/BackendServices.h"
#include "platform/device/desktop/DesktopDeviceServices.h"
#include "tests/journeys/support/AccountSteps.h"
#include "tests/journeys/support/WireSteps.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

/// The whole app, whose desktop push stand-in starts taking its token and notifications from the
/// sandbox's push queue when the test says so.
class PushAcceptanceJourney : public ::testing::Test {
protected:
    // A gtest ASSERT cannot be used in a constructor, hence EXPECT. The app member is already
    // built when this body runs.
    PushAcceptanceJourney() { EXPECT_TRUE(app.WaitUntilNetworkQuiet()); }

    // The cast is unchecked, so this holds only while the app runs on the desktop device services.
    device::DesktopPush& Push() { return static_cast<device::DesktopDeviceServices&>(app.Services().Device()).Push(); }

    /// Hands the push stand-in the sandbox's queue and waits for its token.
    void FeedPush() {
        Push().FeedFrom(app.Backend().WebUrl().resolved(QUrl(QStringLiteral("_sandbox/push/"))));
        // The token arrives from the queue some time after the feed is set, so it is polled for
        // here without advancing the app's clock.
        ASSERT_TRUE(test::WaitFor([this] { return Push().Feed()->Token().has_value(); }));
        token = Push().Feed()->Token().value_or(QString()).toStdString();
    }

    /// How many times the followed flights were fetched for this device.
    int FlightFetches() const {
        // rfind with position 0 is a prefix test: "myflightsAnonymous/abc" counts, while the
        // "myflights" path of a logged-in traveller does not. Receive relies on this count and so
        // suits tests that stay logged out.
        const auto requests = app.Requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [](const sandbox::LoggedRequest& r) {
            return r.method == "GET" && r.path.rfind("myflightsAnonymous/", 0) == 0;
        }));
    }

    /// Sends one notification and waits, without moving the clock, until the app has fetched the
    /// followed flights for it and had the answer: its banner is then shown or queued.
    void Receive(const sandbox::PushMessage& message) {
        // Taken before sending, since a fetch already included in the count could never satisfy
        // the wait below.
        const int before = FlightFetches();
        ASSERT_EQ(app.Backend().SendPush(message), 1);
        ASSERT_TRUE(test::WaitFor([&] { return FlightFetches() > before; }))
            << "a received notification fetches the followed flights first";
        // The count rises when the request is logged, which may be before its answer has reached
        // the app, so the replies need a wait of their own.
        ASSERT_TRUE(app.WaitForRepliesNow());
    }

    /// The device identifier that the app gives the backend while nobody is logged in.
    QString Device() const {
        // Uses the latest update in the log and gives an empty string if there is none, so it has
        // to be called before the log is cleared.
        const auto updates = RequestsExactlyTo(app, "POST", "account/UpdateAnonymousUser");
        return updates.empty() ? QString() : Body(updates.back()).value("UniqueDeviceToken").toString();
    }

    // A body that is not a JSON object gives an empty object, so later lookups yield empty strings
    // and fail in the checks.
    static QJsonObject Body(const sandbox::LoggedRequest& request) {
        return QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
    }

    /// Opens the departures and the first flight to Amsterdam.
    void OpenAmsterdam() {
        ASSERT_TRUE(app.TapNamed("MenuButton"));
        ASSERT_TRUE(app.TapText("Flights"));
        // The list comes over the network, so the row has to be on screen before it can be tapped.
        ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Amsterdam"); }));
        app.Settle();
        ASSERT_TRUE(app.TapText("Amsterdam"));
        app.Settle();
    }

    AppDriver app{WholeApp{}};
    // Empty until FeedPush has run.
    std::string token;
};

TEST_F(PushAcceptanceJourney, AFailedRegistrationIsSentAgainEveryThirtySecondsWithTheDevicesIdentity) {
    const auto updates = RequestsExactlyTo(app, "POST", "account/UpdateAnonymousUser");
    ASSERT_FALSE(updates.empty());
    const QString device = QJsonDocument::fromJson(QByteArray::fromStdString(updates.back().body))
                               .object()
                               .value("UniqueDeviceToken")
                               .toString();
    // Scripted before the feed starts, because the token's arrival sets off the first
    // registration. Two failures make the third attempt the one that succeeds.
    app.Backend().Inject({.path = "push/register", .status = 503, .times = 2});
    FeedPush();
    ASSERT_TRUE(app.WaitForRepliesNow([&] { return !RequestsExactlyTo(app, "POST", "push/register").empty(); }));
    // At most 1000 steps of 100 ms, or 100 s, which covers the two 30 s gaps and still ends if an
    // attempt is missing; the size check after the loop then fails. Waiting for replies after each
    // small step lets a failed answer arrive close to the time it was due, which the gap limits
    // below need.
    for (int step = 0; step < 1000 && RequestsExactlyTo(app, "POST", "push/register").size() < 3; ++step) {
        app.Advance(100ms);
        ASSERT_TRUE(app.WaitForRepliesNow());
    }
    const auto registrations = RequestsExactlyTo(app, "POST", "push/register");
    ASSERT_EQ(registrations.size(), 3U);
    for (size_t i = 0; i < registrations.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(BodyHas(registrations[i], "PushToken", QString::fromStdString(token))) << registrations[i].body;
        EXPECT_TRUE(BodyHas(registrations[i], "UserId", device)) << "logged out, the device is the user";
        if (i > 0) {
            // The target is 30000 ms; the limits allow 50 ms less and 300 ms more, as the clock
            // moves in steps of 100 ms.
            const qint64 gap = registrations[i - 1].at.msecsTo(registrations[i].at);
            // The log stamps arrivals with the clock of the frame they came in.
            EXPECT_GE(gap, 29950);
            EXPECT_LE(gap, 30300);
        }
    }
    EXPECT_EQ(registrations[2].status, 200);
    // Longer than one retry interval, so a further attempt would have been logged by now.
    app.Advance(31s);
    ASSERT_TRUE(app.WaitForRepliesNow());
    EXPECT_EQ(RequestsExactlyTo(app, "POST", "push/register").size(), 3U) << "registered: no more attempts";
}

/// Banners come one at a time: each stays 5 s from the start of its fade-in, fades out in 0.5 s, and
/// only then does the next one begin.
TEST_F(PushAcceptanceJourney, NotificationsReceivedTogetherShowOneBannerAtATimeForFiveSecondsEach) {
    FeedPush();
    ASSERT_TRUE(app.WaitForRepliesNow([&] { return !RequestsExactlyTo(app, "POST", "push/register").empty(); }));
    const std::vector<std::pair<std::string, std::string>> banners = {
        {"Gate change", "VH 123 to Oulu now boards at gate 12."},
        {"Delayed", "VH 456 to Tromsø leaves at 11:40."},
        {"Boarding", "VH 789 to Riga is boarding."},
    };
    // Receive leaves the clock alone, so all three notifications arrive at the same moment of the
    // app's time.
    for (const auto& [title, text] : banners) {
        Receive({.deviceToken = token, .title = title, .text = text});
    }
    // The first banner began to fade in now; the other two wait behind it.
    const auto shows = [&](size_t i) { return app.Shows(QString::fromStdString(banners[i].first)); };
    struct Moment {
        std::chrono::milliseconds at;
        int shown;  // -1: none
    };
    std::chrono::milliseconds now{0};
    // With 5000 ms on show and 500 ms of fading out, banners start at 0, 5500 and 11000 ms, and
    // the last is gone at 16500 ms. The moments sample both sides of each change: 4900 still shows
    // the first, 5550 shows none, 5900 shows the second.
    for (const Moment& m :
         {Moment{300ms, 0}, Moment{4900ms, 0}, Moment{5550ms, -1}, Moment{5900ms, 1}, Moment{10400ms, 1},
          Moment{11050ms, -1}, Moment{11400ms, 2}, Moment{15900ms, 2}, Moment{16600ms, -1}}) {
        SCOPED_TRACE(m.at.count());
        // Step to the moment, checking on the way that two banners never show at once.
        while (now < m.at) {
            // Cutting the last step short keeps the clock from passing the moment; those listed
            // are multiples of 50 ms and are reached in full steps.
            const auto step = std::min<std::chrono::milliseconds>(50ms, m.at - now);
            app.Advance(step);
            now += step;
            EXPECT_LE(static_cast<int>(shows(0)) + shows(1) + shows(2), 1) << "at " << now.count() << " ms";
        }
        for (size_t i = 0; i < banners.size(); ++i) {
            // With -1 no index matches, so each banner is expected to be hidden.
            EXPECT_EQ(shows(i), m.shown == static_cast<int>(i)) << banners[i].first;
        }
    }
    EXPECT_TRUE(app.Shows(QString::fromStdString("Shop before you fly")));
}

TEST_F(PushAcceptanceJourney, ANotificationStillShowsWhenTheFollowedFlightsCannotBeFetched) {
    FeedPush();
    // Receive counts fetches whatever their status, so it still completes when they are answered
    // with 503.
    app.Backend().Inject({.method = "GET", .path = "myflightsAnonymous/*", .status = 503});
    Receive({.deviceToken = token, .title = "Gate change", .text = "VH 123 to Oulu now boards at gate 12."});
    app.Advance(600ms);
    EXPECT_TRUE(app.Shows("Gate change"));
    EXPECT_TRUE(app.Shows("VH 123 to Oulu now boards at gate 12."));
}

TEST_F(PushAcceptanceJourney, TappingABannerWithoutAFlightClosesItAndLeavesTheScreenAsItWas) {
    FeedPush();
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Flights"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([this] { return app.Shows("DEPARTURES"); }));
    // Measured with the departures open, so the comparison after the tap shows that no page was
    // added or removed.
    const size_t stack = app.GetApp().Navigation().PresenterStack().size();
    Receive({.deviceToken = token, .title = "Welcome", .text = "Free coffee at gate 12 until noon."});
    app.Advance(600ms);  // faded in: the banner takes taps now
    ASSERT_TRUE(app.Shows("Free coffee at gate 12 until noon."));
    ASSERT_TRUE(app.TapTextNow("Free coffee at gate 12 until noon."));
    // Covers the 0.5 s fade-out. About 1.2 s have passed since the banner began, far short of its
    // 5 s, so its disappearance is due to the tap.
    app.Advance(600ms);
    EXPECT_FALSE(app.Shows("Free coffee at gate 12 until noon.")) << "the tap closes the banner";
    app.Settle();
    EXPECT_EQ(app.GetApp().Navigation().PresenterStack().size(), stack);
    EXPECT_TRUE(app.Shows("DEPARTURES"));
}

/// Following a flight tells the backend under the traveller's identity and subscribes its topic;
/// unfollowing undoes both, with the tag escaped into the query.
TEST_F(PushAcceptanceJourney, FollowingAndUnfollowingAFlightReachTheBackendAndThePushTopics) {
    for (const bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn ? "logged in" : "logged out");
        if (loggedIn) {
            LogInAsDemo(app);
            // OpenAmsterdam begins at the menu button, so whatever pages the login left are closed
            // down to the root.
            while (app.GetApp().Navigation().PresenterStack().size() > 1) {
                app.Back();
            }
        } else {
            FeedPush();
            ASSERT_TRUE(
                app.WaitForRepliesNow([&] { return !RequestsExactlyTo(app, "POST", "push/register").empty(); }));
        }
        // Read before the log is cleared below. In the logged-in round it may be empty, which does
        // no harm as the user and the path then come from elsewhere.
        const QString device = Device();
        const QString user = loggedIn ? QString::fromStdString(app.Backend().DemoEmail()) : device;
        ASSERT_FALSE(user.isEmpty());
        // Each round starts with an empty log, so the counts of 1 below cover that round alone.
        app.Backend().ClearLog();
        OpenAmsterdam();
        ASSERT_TRUE(app.TapText("Follow flight"));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        const std::string flightsPath = loggedIn ? "myflights" : "myflightsAnonymous/" + device.toStdString();
        const auto follows = RequestsExactlyTo(app, "POST", flightsPath);
        ASSERT_EQ(follows.size(), 1U);
        const QString tag = Body(follows[0]).value("flightTag").toString();
        EXPECT_FALSE(tag.isEmpty()) << follows[0].body;
        EXPECT_EQ(BearerTokenOf(follows[0]).empty(), !loggedIn);
        const auto subscriptions =
            RequestsExactlyTo(app, "POST", loggedIn ? "push/subscribe" : "push/subscribeAnonymous");
        ASSERT_EQ(subscriptions.size(), 1U) << "the topic is subscribed once";
        const QJsonObject subscription = Body(subscriptions[0]);
        // Kept for the unfollow check, where the same value must come back under the key
        // TopicName.
        const QString topic = subscription.value("TopicId").toString();
        EXPECT_TRUE(topic.startsWith("en-")) << subscriptions[0].body;
        EXPECT_EQ(subscription.value("UserId").toString(), user);
        EXPECT_FALSE(subscription.value("EndpointArn").toString().isEmpty());

        ASSERT_TRUE(app.TapText("Stop following"));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        const auto removals = RequestsExactlyTo(app, "DELETE", flightsPath);
        ASSERT_EQ(removals.size(), 1U);
        // Takes what follows the first question mark after decoding: a target ending in
        // "?flightTag=VH%20123" gives "flightTag=VH 123". Percent-decoding leaves a plus as it is,
        // so it is turned into a space separately.
        EXPECT_EQ(
            QUrl::fromPercentEncoding(QByteArray::fromStdString(removals[0].target)).section('?', 1).replace('+', ' '),
            "flightTag=" + tag);
        const auto unsubscriptions =
            RequestsExactlyTo(app, "POST", loggedIn ? "push/unsubscribe" : "push/unsubscribeAnonymous");
        ASSERT_EQ(unsubscriptions.size(), 1U);
        EXPECT_EQ(Body(unsubscriptions[0]).value("TopicName").toString(), topic);
        EXPECT_EQ(Body(unsubscriptions[0]).value("UserId").toString(), user);
        EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
        // Returns to the root so that the next round can start from the menu again.
        while (app.GetApp().Navigation().PresenterStack().size() > 1) {
            app.Back();
        }
    }
}

TEST_F(PushAcceptanceJourney, AFlightFollowedBeforeTheDeviceIsRegisteredIsSubscribedOnceItIs) {
    OpenAmsterdam();
    ASSERT_TRUE(app.TapText("Follow flight"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_TRUE(RequestsExactlyTo(app, "POST", "push/subscribeAnonymous").empty()) << "no endpoint to subscribe yet";
    FeedPush();
    ASSERT_TRUE(app.WaitForRepliesNow([&] { return !RequestsExactlyTo(app, "POST", "push/register").empty(); }));
    // The subscription follows the registration, so the log is read once the network is quiet, not
    // at the first registration.
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    const auto subscriptions = RequestsExactlyTo(app, "POST", "push/subscribeAnonymous");
    ASSERT_EQ(subscriptions.size(), 1U);
    // Equal times are accepted, because two requests arriving in the same frame carry the same
    // stamp.
    EXPECT_LE(RequestsExactlyTo(app, "POST", "push/register").front().at, subscriptions[0].at);
    EXPECT_TRUE(Body(subscriptions[0]).value("TopicId").toString().startsWith("en-")) << subscriptions[0].body;
}

}  // namespace
}  // namespace varnholm
