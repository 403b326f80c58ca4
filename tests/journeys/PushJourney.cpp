#include "app/BackendServices.h"
#include "platform/device/desktop/DesktopDeviceServices.h"
#include "shell/navigation/ViewManager.h"
#include "tests/support/AppDriver.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;
using testing::WholeApp;

/// The whole app with the desktop's push stand-in taking its token and notifications from the
/// sandbox's push queue, as the program does with the sandbox's settings file.
class PushJourney : public ::testing::Test {
protected:
    PushJourney() {
        Push().FeedFrom(app.Backend().WebUrl().resolved(QUrl(QStringLiteral("_sandbox/push/"))));
        EXPECT_TRUE(app.WaitUntilNetworkQuiet([this] { return app.Backend().Count("POST", "push/register") > 0; }))
            << "the app registers the queue's token with the backend";
        token = Push().Feed()->Token().value_or(QString()).toStdString();
    }

    /// Waits for a banner in real time, since the queue answers in real time, while the app's clock
    /// moves a frame per look: a banner closes by itself, so the usual settling would miss it.
    bool BannerShows(const QString& text) {
        return test::WaitFor([&] {
            app.Advance(16ms);
            return app.Shows(text);
        });
    }

    device::DesktopPush& Push() { return static_cast<device::DesktopDeviceServices&>(app.Services().Device()).Push(); }

    AppDriver app{WholeApp{}};
    std::string token;
};

TEST_F(PushJourney, ANotificationSentToTheSandboxShowsABannerThatClosesByItself) {
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(app.Backend().SendPush(
                  {.deviceToken = token, .title = "Gate change", .text = "VH 123 to Oulu now boards at gate 12."}),
              1);
    ASSERT_TRUE(BannerShows("Gate change"));
    EXPECT_TRUE(app.Shows("VH 123 to Oulu now boards at gate 12."));
    app.Advance(6s);
    app.Settle();
    EXPECT_FALSE(app.Shows("Gate change"));
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

TEST_F(PushJourney, TappingAFlightBannerMakesHomeTheRoot) {
    ASSERT_FALSE(token.empty());
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Flights"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([this] { return app.Shows("DEPARTURES"); }));
    ViewManager& navigation = app.GetApp().Navigation();
    EXPECT_EQ(navigation.PresenterStack().size(), 2u);

    app.Backend().SendPush({.deviceToken = token,
                            .title = "Boarding",
                            .text = "VH 123 is boarding.",
                            .data = {{"tag", "VH123-20260615"}}});
    ASSERT_TRUE(BannerShows("VH 123 is boarding."));
    app.Advance(500ms);  // taps count once the banner has faded in
    ASSERT_TRUE(app.TapText("VH 123 is boarding."));
    app.Settle();
    EXPECT_EQ(navigation.PresenterStack().size(), 1u);
    EXPECT_EQ(TypeOf(navigation.TopPresenterOnStack()), navigation.HomePresenterType());
    EXPECT_FALSE(app.Shows("DEPARTURES"));
}

}  // namespace
}  // namespace varnholm
