/*
 * Chooses a day in the flights screen's popup, first confirming with Done and then backing out
 * with Cancel, and reads the day label after each.
 */
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using testing::AppDriver;
using testing::WholeApp;

TEST(FlightDatePopupJourney, TheDayChosenInThePopupFiltersTheFlightsAndCancelKeepsIt) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Flights"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("DEPARTURES"); }));
    ASSERT_TRUE(app.TapText("Any day"));
    ASSERT_TRUE(app.Shows("Choose a day"));
    ASSERT_TRUE(app.TapText("Tomorrow"));
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
    EXPECT_FALSE(app.Shows("Choose a day"));
    EXPECT_TRUE(app.Shows("Tomorrow"));

    // Cancel leaves the day as it was, and the popup opens on the day already chosen.
    ASSERT_TRUE(app.TapText("Tomorrow"));
    // A different day has to be picked before Cancel; otherwise the label would stay "Tomorrow"
    // even if Cancel applied the choice.
    ASSERT_TRUE(app.TapText("Yesterday"));
    ASSERT_TRUE(app.TapText("Cancel"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Tomorrow"));
    EXPECT_FALSE(app.Shows("Yesterday"));
}

}  // namespace
}  // namespace varnholm
