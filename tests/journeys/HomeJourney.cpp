#include "tests/journeys/support/LegibilitySteps.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using testing::AppDriver;
using testing::DrawnContrast;
using testing::WholeApp;

TEST(HomeJourney, TheClockScrollsAwayWithTheCardsAndTheHeadingsStayReadable) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    ASSERT_TRUE(app.Shows("Local time at the airport"));
    EXPECT_GE(DrawnContrast(app, QStringLiteral("Shop before you fly")), 4.5);

    // A third of the journeys' 375 x 667 window: the hero's lower half and the security card go under the bar.
    app.Scroll(QPointF(187, 600), QPointF(0, -233));
    app.Settle();
    // The hero's texts went up with the cards: none of them shows between two cards, and the
    // headings that moved up over the hero's place still read on the screen's light grey.
    EXPECT_FALSE(app.Shows("Local time at the airport")) << app.VisibleTexts().join(" | ").toStdString();
    EXPECT_GE(DrawnContrast(app, QStringLiteral("Shop before you fly")), 4.5);
    EXPECT_GE(DrawnContrast(app, QStringLiteral("Lounges")), 4.5);
}

}  // namespace
}  // namespace varnholm
