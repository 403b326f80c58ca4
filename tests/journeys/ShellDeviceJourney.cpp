#include "app/BackendServices.h"
#include "platform/device/desktop/DesktopDeviceServices.h"
#include "platform/scene/SceneObject.h"
#include "shell/chrome/TitleBar.h"
#include "shell/navigation/ShellController.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;
using testing::WholeApp;

TEST(ShellDeviceJourney, TheWholeAppAppliesEachScreensRotationRulesAndAsksForItsSystemBars) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    auto& desktop = static_cast<device::DesktopDeviceServices&>(app.Services().Device());
    EXPECT_TRUE(desktop.ScreenOrientation().AutoRotating());
    EXPECT_TRUE(desktop.ScreenOrientation().Allowed().portrait);
    EXPECT_EQ(desktop.SystemBars().StatusBarState(), device::SystemBarState::Translucent);
    EXPECT_EQ(desktop.SystemBars().NavigationBarState(), device::SystemBarState::Visible);
    // A desktop window has no status strip: the bar is its 56 units alone.
    const TitleBar& bar = *app.GetApp().Shell().titleBar;
    EXPECT_DOUBLE_EQ(bar.StatusBarHeight(), 0);
    EXPECT_DOUBLE_EQ(bar.Object()->SizeDelta().y(), 56);

    // Every new screen has its rules applied again, a moment after it became current.
    const int applied = desktop.ScreenOrientation().RulesApplied();
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Flights"));
    app.Advance(5ms);
    EXPECT_EQ(desktop.ScreenOrientation().RulesApplied(), applied + 1);
}

}  // namespace
}  // namespace varnholm
