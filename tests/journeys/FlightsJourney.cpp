/*
 * Follows a flight, restarts the app and unfollows it again, and narrows the departures by typing
 * in the search field. Both tests begin with OpenFlights, which leaves the screen settled with the
 * departures listed.
 */
#include "tests/journeys/support/AccountSteps.h"
#include "tests/journeys/support/LegibilitySteps.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

void OpenFlights(AppDriver& app) {
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Flights"));
    // Waiting for a city from the list, not just the screen's title, ensures that there are cards
    // to tap.
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Amsterdam"); }));
    app.Settle();
}

TEST(FlightsJourney, AFollowedFlightIsStillFollowedAfterARestartUntilItIsUnfollowed) {
    AppDriver app(WholeApp{});
    OpenFlights(app);
    ASSERT_TRUE(app.TapText("Amsterdam"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Follow flight"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    EXPECT_TRUE(app.Shows("Stop following"));
    // The followed flight's button turns pale; its words must still read on it.
    EXPECT_GE(DrawnContrast(app, QStringLiteral("Stop following")), 4.5);
    EXPECT_GE(DrawnContrast(app, QStringLiteral("Terminal")), 4.5);
    Shot(app, QStringLiteral("Followed"));

    // Everything after this relies on what outlived the restart, not on the state of the running
    // screen.
    app.Restart();
    OpenFlights(app);
    ASSERT_TRUE(app.TapText("MY FLIGHTS"));
    app.Advance(1s);
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    Shot(app, QStringLiteral("MyFlights"));
    EXPECT_TRUE(app.Shows("Amsterdam")) << app.VisibleTexts().join(" | ").toStdString();
    // A departure that was not followed must be absent, which shows that the tab is not just
    // repeating the full list.
    EXPECT_FALSE(app.Shows("Vienna"));
    ASSERT_TRUE(app.TapText("Amsterdam"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Stop following"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    EXPECT_TRUE(app.Shows("You are not following any flights yet. Open a flight and tap Follow flight."))
        << app.VisibleTexts().join(" | ").toStdString();
}

TEST(FlightsJourney, TheSearchFieldNarrowsTheDeparturesAsItIsTyped) {
    AppDriver app(WholeApp{});
    OpenFlights(app);
    EXPECT_TRUE(app.Shows("Vaasa"));
    // A fixed point in window coordinates; it has to move along if the layout above the list
    // changes.
    app.TapAt(QPointF(108, 88));  // the search box
    // Lower case on purpose: "vaa" has to match "Vaasa" and leave out "Amsterdam".
    app.Type(QStringLiteral("vaa"));
    app.Advance(1s);
    app.Settle();
    Shot(app, QStringLiteral("Searched"));
    EXPECT_TRUE(app.Shows("Vaasa")) << app.VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(app.Shows("Amsterdam"));
}

}  // namespace
}  // namespace varnholm
