#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "tests/journeys/support/LegibilitySteps.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QTest>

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

TEST(HomeJourney, FramesRunFastWhileAFingerMovesTheCardsAndSlowOnceTheyRest) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    const scene::FrameLoop& frames = app.GetApp().GetScene().Frames();
    EXPECT_EQ(frames.TargetFrameRate(), 20);

    QQuickWindow& window = app.GetApp().Window();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(187, 600));
    for (int move = 1; move <= 6; ++move) {
        QTest::mouseMove(&window, QPoint(187, 600 - move * 20));
        app.Advance(std::chrono::milliseconds(16));
    }
    EXPECT_EQ(frames.TargetFrameRate(), 60);
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(187, 480));
    app.Settle();
    EXPECT_EQ(frames.TargetFrameRate(), 20);
}

}  // namespace
}  // namespace varnholm
