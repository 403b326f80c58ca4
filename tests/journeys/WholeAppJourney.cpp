#include "platform/scene/SceneObject.h"
#include "shell/navigation/ShellController.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace varnholm {
namespace {

using testing::AppDriver;
using testing::WholeApp;

bool Reached(const AppDriver& app, const std::string& method, const std::string& pathStart) {
    const auto requests = app.Requests();
    return std::any_of(requests.begin(), requests.end(), [&](const sandbox::LoggedRequest& request) {
        return request.method == method && request.path.rfind(pathStart, 0) == 0;
    });
}

TEST(WholeAppJourney, AReturningTravellerOpensTheDeparturesFromTheMenuAgainstTheSandbox) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_FALSE(app.Shows("Continue to the app"));
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    // The title bar stays put while the screens move aside: it fades out rather than show its
    // title cut off beside the panel.
    EXPECT_FALSE(app.Shows("Varnholm Airport")) << app.VisibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.TapText("Flights"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("DEPARTURES"); }));
    EXPECT_TRUE(app.Shows("Flights")) << "the title bar is back with the new screen's title";
    EXPECT_TRUE(Reached(app, "GET", "airports/qev/departures")) << "the flights screen reads the sandbox's board";
    // The title bar changed while the menu slid away: the screens still use the whole width.
    const scene::SceneObject* screens = app.GetApp().Shell().contentArea->Parent();
    ASSERT_NE(screens, nullptr);
    EXPECT_DOUBLE_EQ(screens->Size().x(), screens->Parent()->Size().x());
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

TEST(WholeAppJourney, TheFirstStartShowsTheWelcomeAndTheNextOneHome) {
    AppDriver app(WholeApp{.firstRun = true});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());

    EXPECT_TRUE(app.Shows("Continue to the app"));
    app.Restart();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_FALSE(app.Shows("Continue to the app"));
}

}  // namespace
}  // namespace varnholm
