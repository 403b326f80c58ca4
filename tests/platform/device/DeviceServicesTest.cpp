/*
 * Exercises the desktop device services from two sides of one object. Through `desktop` a test
 * reaches the concrete types, which let it feed in events and read back what was recorded; through
 * `services` it uses the general interface. Most checks set something on one side and expect it on
 * the other.
 */
#include "platform/device/desktop/DesktopDeviceServices.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <optional>
#include <vector>

namespace varnholm::device {
namespace {

/// The desktop set as a test gets it: nothing reaches the real system.
class DeviceServicesTest : public ::testing::Test {
protected:
    DesktopDeviceServices desktop{DeviceOptions{.useTheSystem = false}};
    DeviceServices& services = desktop;
};

TEST_F(DeviceServicesTest, AddressesOfTheWebDiallerAndMailOpenAndOthersAreRefused) {
    struct Case {
        const char* address;
        bool opens;
    };
    const Case cases[] = {
        {"https://www.example.org/feedback?lang=fi", true},
        {"http://127.0.0.1:8080/map", true},
        {"tel:+358401234567", true},
        {"mailto:help@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"map://go-back", false},
        {"https://", false},
        {"tel:", false},
        {"", false},
    };
    std::vector<QUrl> expected;
    // Accepted addresses are collected in table order, so the comparison at the end also proves
    // that a refused address leaves no record.
    for (const Case& c : cases) {
        const QUrl url(QString::fromUtf8(c.address));
        EXPECT_EQ(services.AddressOpener().Open(url), c.opens) << c.address;
        if (c.opens) {
            expected.push_back(url);
        }
    }
    EXPECT_EQ(desktop.AddressOpener().Opened(), expected);
}

TEST_F(DeviceServicesTest, ReachabilityIsAsSetAndAnnouncesOnlyChanges) {
    std::vector<NetworkReachability> seen;
    // Subscribing reports the current state at once, here ReachableViaLocalArea. Three Set calls
    // follow, but the repeated NotReachable announces nothing, which makes three values in all.
    rx::Disposable d = services.Reachability().Changes().Subscribe([&](NetworkReachability r) { seen.push_back(r); });
    desktop.Reachability().Set(NetworkReachability::NotReachable);
    desktop.Reachability().Set(NetworkReachability::NotReachable);
    desktop.Reachability().Set(NetworkReachability::ReachableViaCarrier);
    EXPECT_EQ(services.Reachability().Current(), NetworkReachability::ReachableViaCarrier);
    EXPECT_EQ(seen, (std::vector<NetworkReachability>{NetworkReachability::ReachableViaLocalArea,
                                                      NetworkReachability::NotReachable,
                                                      NetworkReachability::ReachableViaCarrier}));
}

TEST_F(DeviceServicesTest, PushTokenReachesLateSubscribersAndNotificationsPassThrough) {
    // Handed over before there is a subscriber; the one below still gets token-1 first and token-2
    // after it.
    desktop.Push().DeliverToken("fcm", "token-1");
    std::vector<QString> tokens;
    rx::Disposable a = services.Push().Tokens().Subscribe([&](const PushToken& t) { tokens.push_back(t.token); });
    desktop.Push().DeliverToken("fcm", "token-2");
    EXPECT_EQ(tokens, (std::vector<QString>{"token-1", "token-2"}));

    std::vector<QString> received;
    std::optional<PushNotification> tapped;
    rx::Disposable b = services.Push().Received().Subscribe([&](const std::vector<PushNotification>& batch) {
        for (const PushNotification& n : batch) {
            received.push_back(n.title);
        }
    });
    rx::Disposable c = services.Push().Tapped().Subscribe([&](const PushNotification& n) { tapped = n; });
    PushNotification boarding{"Boarding", "Gate 12", "7", {{"tag", "AY123"}}};
    // A batch arrives as one list in its order, within the call itself, so the results can be read
    // without running an event loop.
    desktop.Push().Receive({boarding, PushNotification{"Delay"}});
    desktop.Push().Tap(boarding);
    EXPECT_EQ(received, (std::vector<QString>{"Boarding", "Delay"}));
    ASSERT_TRUE(tapped.has_value());
    EXPECT_EQ(tapped->userData.value("tag"), QStringLiteral("AY123"));
    // Posted notifications are kept in a list of their own: the two received above do not count,
    // and the size is 1.
    services.Push().PostLocalNotification(boarding);
    EXPECT_EQ(desktop.Push().PostedLocalNotifications().size(), 1u);
}

TEST_F(DeviceServicesTest, AnalyticsAnswersLaterAndKeepsWhatWasSent) {
    std::optional<AnalyticsDependencyStatus> status;
    desktop.Analytics().SetDependencyStatus(AnalyticsDependencyStatus::UnavailableMissing);
    rx::Disposable d =
        services.Analytics().CheckDependencies().Subscribe([&](AnalyticsDependencyStatus s) { status = s; });
    // The answer does not come during Subscribe. It waits in the event queue, and only sending the
    // posted events delivers it.
    EXPECT_FALSE(status.has_value());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(status, AnalyticsDependencyStatus::UnavailableMissing);
    EXPECT_EQ(ToString(*status), QStringLiteral("UnavailableMissing"));

    services.Analytics().SetCurrentScreen("Flights", "Flights");
    const AnalyticsRecord event{"MyFlights_add_arrival",
                                {{"category", QString("My Flights")}, {"value", std::int64_t{3}}}};
    services.Analytics().LogEvent(event);
    EXPECT_EQ(desktop.Analytics().Screens(), (std::vector<DesktopAnalytics::ScreenRecord>{{"Flights", "Flights"}}));
    EXPECT_EQ(desktop.Analytics().Events(), std::vector<AnalyticsRecord>{event});
}

TEST_F(DeviceServicesTest, BarsKeyboardSafeAreaCompassVibrationAndTheApp) {
    services.SystemBars().SetNavigationBarState(SystemBarState::Unknown);
    services.SystemBars().SetStatusBarState(SystemBarState::Translucent);
    services.SystemBars().SetStatusBarStyle(StatusBarStyle::DarkContent);
    // Changes are kept in the order of the calls, with false marking the navigation bar and true
    // the status bar. The style is not among them and is read separately.
    EXPECT_EQ(desktop.SystemBars().Changes(),
              (std::vector<DesktopSystemBars::Change>{{false, SystemBarState::Unknown},
                                                      {true, SystemBarState::Translucent}}));
    EXPECT_EQ(services.SystemBars().Style(), StatusBarStyle::DarkContent);

    EXPECT_FALSE(services.Keyboard().IsVisible());
    desktop.Keyboard().SetKeyboard(true, 800);
    EXPECT_EQ(services.Keyboard().HeightInPixels(), 800);
    // A hidden keyboard has height 0, even though 800 is passed along.
    desktop.Keyboard().SetKeyboard(false, 800);
    EXPECT_EQ(services.Keyboard().HeightInPixels(), 0);

    EXPECT_EQ(services.SafeArea().Rect({1080, 2340}), QRectF(0, 0, 1080, 2340));
    // QMarginsF takes left, top, right and bottom, so 90 is the top inset and 40 the bottom one.
    // The expected rectangle starts at y = 40 and is 2340 - 90 - 40 = 2210 high: y is counted from
    // the bottom edge upwards.
    desktop.SafeArea().SetInsets(QMarginsF(0, 90, 0, 40));
    EXPECT_EQ(services.SafeArea().Rect({1080, 2340}), QRectF(0, 40, 1080, 2210));

    // A negative heading is brought into the full circle: -90 + 360 = 270.
    desktop.Compass().SetHeading(-90);
    EXPECT_DOUBLE_EQ(services.Compass().TrueHeading(), 270);

    services.Vibration().Vibrate();
    services.AppLifecycle().MoveToBackground();
    EXPECT_EQ(desktop.Vibration().Count(), 1);
    EXPECT_EQ(desktop.AppLifecycle().BackgroundMoves(), 1);

    // The desktop set reports Android as its platform, and so does the one made by
    // CreateDeviceServices below.
    EXPECT_EQ(services.AppInfo().RunningPlatform(), QStringLiteral("Android"));
    EXPECT_FALSE(services.AppInfo().AppVersion().isEmpty());
    EXPECT_EQ(CreateDeviceServices({.useTheSystem = false})->AppInfo().RunningPlatform(), QStringLiteral("Android"));
}

}  // namespace
}  // namespace varnholm::device
