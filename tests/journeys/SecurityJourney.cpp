/*
 * Opens the security forecasts from the home ticker and from the side menu, and compares what the
 * screen shows with what the backend was asked for. Count reads the request log, which tells a
 * real fetch from a mere redraw. The failure test injects its refusals before it opens the screen,
 * because the forecasts are fetched as soon as that opens.
 */
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace varnholm {
namespace {

using testing::AppDriver;
using testing::WholeApp;

// rfind with position 0 tests only the beginning of the path, so "securityForecasts/" counts the
// requests for both terminals together.
int Count(const AppDriver& app, const std::string& pathStart) {
    const auto requests = app.Requests();
    return int(std::count_if(requests.begin(), requests.end(), [&](const sandbox::LoggedRequest& request) {
        return request.method == "GET" && request.path.rfind(pathStart, 0) == 0;
    }));
}

TEST(SecurityJourney, TheTickerOpensBothTerminalsForecastsAndBackLeadsHome) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Security waiting time"); }));
    ASSERT_TRUE(app.TapText("Security waiting time"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Forecast for the day"); }));
    EXPECT_TRUE(app.Shows("Security waiting times"));
    EXPECT_TRUE(app.Shows("T1"));
    EXPECT_TRUE(app.Shows("Waiting time now"));
    // Both tabs fetch at once, each its own checkpoint.
    EXPECT_EQ(Count(app, "securityForecasts/Security%20Point%201") + Count(app, "securityForecasts/Security Point 1"),
              1);
    // The blanks may be logged encoded or plain. Adding both spellings accepts either one and
    // still fails on a second fetch.
    EXPECT_EQ(Count(app, "securityForecasts/Security%20Point%202%20Down") +
                  Count(app, "securityForecasts/Security Point 2 Down"),
              1);

    ASSERT_TRUE(app.TapText("T2"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Waiting time now"));
    app.Back();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Security waiting time"); }));
    EXPECT_FALSE(app.Shows("Forecast for the day"));
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

TEST(SecurityJourney, AFailedForecastOffersARetryThatFetchesAgain) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // Two refusals, one for the fetch of each tab. They are used up when "Try again" is tapped, so
    // the retry gets the backend's normal answer.
    app.Backend().Inject({.path = "securityForecasts/*", .status = 503, .times = 2});
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Security queues"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("The forecast could not be loaded."); }));
    const int before = Count(app, "securityForecasts/");
    ASSERT_TRUE(app.TapText("Try again"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return !app.Shows("The forecast could not be loaded."); }));
    // The retry fetches one checkpoint, not both: after the two refused fetches the count goes
    // from 2 to 3.
    EXPECT_EQ(Count(app, "securityForecasts/"), before + 1);
    EXPECT_FALSE(app.Shows("The forecast could not be loaded."));
}

}  // namespace
}  // namespace varnholm
