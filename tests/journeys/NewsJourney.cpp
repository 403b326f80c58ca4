#include "tests/support/AppDriver.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;
using testing::WholeApp;

// The cards' labels start with their icon and a space.
const QString kRoadWorks = QStringLiteral(" Road works on the airport road");
const QString kStorm = QStringLiteral(" Storm warning: expect delays this evening");

bool Requested(const AppDriver& app, const std::string& target) {
    const auto requests = app.Requests();
    return std::any_of(requests.begin(), requests.end(),
                       [&](const sandbox::LoggedRequest& request) { return request.target == target; });
}

bool WaitForRequest(AppDriver& app, const std::string& target) {
    return test::WaitFor([&] {
        app.Advance(16ms);
        return Requested(app, target);
    });
}

TEST(NewsJourney, TheHomeNewsBoxFollowsTheCrisisNewsAndDropsAWithdrawnPost) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows(kRoadWorks); }));

    // A crisis post replaces the traffic card; once withdrawn, the box goes on the next visit home.
    app.Backend().SetNews(true, true);
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Security queues"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Advance(61s);
    app.Back();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows(kStorm); }));
    EXPECT_FALSE(app.Shows(kRoadWorks));

    app.Backend().SetNews(false, false);
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Security queues"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Advance(61s);
    app.Back();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return !app.Shows(kStorm); }));
    EXPECT_TRUE(app.Shows("Security waiting time"));
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

TEST(NewsJourney, ANewsCardOpensItsArticleWebPageAndBackShowsTheList) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows(kRoadWorks); }));
    ASSERT_TRUE(app.TapText(kRoadWorks));
    // The article opens in the app's web view, in its in-app form.
    ASSERT_TRUE(WaitForRequest(app, "web/traffic/article/road-works-airport-road?inapp"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Traffic news"));
    // The article bar's back opens the traffic list, as the article was opened from outside it.
    ASSERT_TRUE(app.TapNamed("BackButton"));
    ASSERT_TRUE(WaitForRequest(app, "web/traffic/"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Traffic news"));
}

}  // namespace
}  // namespace varnholm
