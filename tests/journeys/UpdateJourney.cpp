/*
 * Runs the whole app against a replaced "appVersion" answer and checks the update dialog in its
 * optional and forced forms. Each test lets a first start finish on the sandbox's own answer, then
 * injects a higher minimum and restarts, because the later start is the one that must meet it.
 * What "Update" opened is read back from the desktop device services.
 */
#include "app/BackendServices.h"
#include "platform/device/desktop/DesktopDeviceServices.h"
#include "shell/chrome/SideMenu.h"
#include "shell/navigation/ShellController.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using testing::AppDriver;
using testing::WholeApp;

/// The backend's minimum version, far above the app's own.
std::string MinimumVersion(bool forced) {
    // The adjacent literals join at compile time, and the leading std::string makes the + signs
    // legal. The flag goes in unquoted, as a JSON boolean: forced ends the body with "IsForced":
    // true}.
    return std::string(R"({"Version": "99.0.0", "UpdateTitle": "Time for an update",)") +
           R"("UpdateDescription": "Version 99 shows your gate on the map.", )" +
           R"("UpdateUrl": "https://store.example/varnholm", "IsForced": )" + (forced ? "true" : "false") + "}";
}

const std::vector<QUrl>& OpenedAddresses(AppDriver& app) {
    // The cast is unchecked, so it relies on the app under test running on the desktop device
    // services.
    return static_cast<device::DesktopDeviceServices&>(app.Services().Device()).AddressOpener().Opened();
}

TEST(UpdateJourney, AnOptionalUpdateOpensTheStoreCanBeDismissedAndReturnsAtTheNextStart) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_FALSE(app.Shows("Time for an update"));  // the sandbox's own minimum lets the app in

    app.Backend().Inject({.path = "appVersion", .status = 200, .body = MinimumVersion(false)});
    app.Restart();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Time for an update"); }));
    EXPECT_TRUE(app.Shows("Version 99 shows your gate on the map."));
    ASSERT_TRUE(app.TapText("Update"));
    // Stops the test here if nothing was opened, since back() on an empty vector is undefined.
    ASSERT_FALSE(OpenedAddresses(app).empty());
    EXPECT_EQ(OpenedAddresses(app).back(), QUrl("https://store.example/varnholm"));
    EXPECT_TRUE(app.Shows("Time for an update")) << "the store page opens beside the dialog";
    ASSERT_TRUE(app.TapText("Not now"));
    app.Settle();
    EXPECT_FALSE(app.Shows("Time for an update"));
    ASSERT_TRUE(app.TapNamed("MenuButton")) << "the app is usable again";

    // The stored minimum gates the next start before the backend answers.
    app.Backend().ClearInjections();
    // With the answer held back, the dialog can only come from what the previous start kept. Hence
    // no wait for a quiet network before the check, and the release only after it.
    app.Backend().Inject({.path = "appVersion", .hold = true});
    app.Restart();
    EXPECT_TRUE(app.Shows("Time for an update"));
    app.Backend().Release("appVersion");
}

TEST(UpdateJourney, AForcedUpdateCannotBeLeft) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Backend().Inject({.path = "appVersion", .status = 200, .body = MinimumVersion(true)});
    app.Restart();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Time for an update"); }));
    EXPECT_FALSE(app.Shows("Not now"));
    app.Back();
    app.Settle();
    EXPECT_TRUE(app.Shows("Time for an update")) << "Back does not dismiss a forced update";
    // A tap at a bare point goes to whatever lies on top there.
    app.TapAt(QPointF(28, 28));  // where the menu button is, under the dialog's shade
    app.Settle();
    EXPECT_FALSE(app.GetApp().Shell().sideMenu->IsVisible()) << "the dialog blocks the app beneath it";
    ASSERT_TRUE(app.TapText("Update"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Time for an update"));
    // One entry in total: neither Back nor the tap on the shade opened the store.
    EXPECT_EQ(OpenedAddresses(app).size(), 1u);
}

}  // namespace
}  // namespace varnholm
