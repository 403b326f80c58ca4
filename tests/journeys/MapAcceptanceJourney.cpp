/*
 * Opens the airport map while its web page fails or is slow to answer, and the contact screen
 * while the service directory is empty. Replies are injected into the sandbox backend before the
 * screen that asks for them opens, and the backend's request log tells whether a page was loaded
 * again. The web page works in real time, so the tests wait for it with RunUntil, which keeps the
 * app's frames going.
 */
#include "tests/journeys/support/AccountSteps.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

const QString kFailure = QStringLiteral("The map could not be loaded. Check your connection and try again.");

std::string Seen(const AppDriver& app) {
    return app.VisibleTexts().join(" | ").toStdString();
}

/// Runs frames until `condition` holds, for what the web page does in real time.
bool RunUntil(AppDriver& app, const std::function<bool()>& condition) {
    // Each try moves the app on by 16 ms, about one frame at 60 a second, before it looks, so
    // animations and timers progress between checks.
    return test::WaitFor([&] {
        app.Advance(16ms);
        return condition();
    });
}

// Compares the path and not the whole target, so a query such as ?language=en makes no difference.
int MapPageLoads(const AppDriver& app) {
    const auto requests = app.Requests();
    return int(std::count_if(requests.begin(), requests.end(), [](const sandbox::LoggedRequest& request) {
        return request.method == "GET" && request.path == "web/map/";
    }));
}

void OpenFailedMap(AppDriver& app) {
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // Fails one load only (`times` is 1), so that a retry gets the ordinary page.
    app.Backend().Inject({.method = "GET",
                          .path = "web/map/",
                          .status = 500,
                          .body = "<html></html>",
                          .contentType = "text/html",
                          .times = 1});
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Airport map"));
    ASSERT_TRUE(RunUntil(app, [&] { return app.Shows(kFailure); })) << Seen(app);
}

TEST(MapAcceptanceJourney, AFailedMapPageOffersARetryThatLoadsItAgain) {
    AppDriver app(WholeApp{});
    OpenFailedMap(app);
    EXPECT_TRUE(app.Shows("Try again")) << Seen(app);
    const int loads = MapPageLoads(app);
    ASSERT_TRUE(app.TapText("Try again"));
    // Both conditions are needed: the request is logged before the page has finished, so the
    // failure text may still be showing by then.
    ASSERT_TRUE(RunUntil(app, [&] { return MapPageLoads(app) > loads && !app.Shows(kFailure); })) << Seen(app);
    EXPECT_EQ(MapPageLoads(app), loads + 1);
}

// A loaded page is asked first what Back should do; here no map page is there to answer, and the
// map must close all the same.
TEST(MapAcceptanceJourney, BackAfterAFailedPageClosesTheMap) {
    AppDriver app(WholeApp{});
    OpenFailedMap(app);
    app.Back();
    ASSERT_TRUE(RunUntil(app, [&] { return app.Shows("Security waiting time"); })) << Seen(app);
    EXPECT_FALSE(app.Shows(kFailure));
}

TEST(MapAcceptanceJourney, BackWhileThePageLoadsClosesTheMap) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Backend().Inject({.method = "GET", .path = "web/map/", .hold = true});
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapTextNow("Airport map"));
    // The side menu slides away before the map opens: run frames until its page is asked for.
    ASSERT_TRUE(RunUntil(app, [&] { return app.Backend().WaitUntilHeld(1, 0ms); }));
    app.Advance(500ms);
    EXPECT_TRUE(app.Shows("Loading the airport map…")) << Seen(app);
    app.Back();
    ASSERT_TRUE(RunUntil(app, [&] { return app.Shows("Security waiting time"); })) << Seen(app);
    // The reply was held back through the whole test and goes out only now, after the map has
    // closed.
    app.Backend().Release("*");
}

TEST(MapAcceptanceJourney, AContactScreenWhoseDirectoryLacksTheDeskOffersNoShowOnMap) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // Injected before the clock moves past the stored directory, so that the fetch which follows
    // gets the empty list.
    app.Backend().Inject({.method = "GET", .path = "services", .status = 200, .body = "[]"});
    app.Advance(std::chrono::minutes(6));  // past the directory's five-minute store
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Contact us"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    EXPECT_TRUE(app.Shows("Open the airport map")) << Seen(app);
    EXPECT_FALSE(app.Shows("Show the information desk on the map")) << Seen(app);
    EXPECT_GE(app.Backend().Count("GET", "services"), 1);
}

}  // namespace
}  // namespace varnholm
