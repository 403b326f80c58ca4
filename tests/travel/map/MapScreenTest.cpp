/*
 * Runs the map screen with its web view replaced by a fake and checks when the page comes into
 * view and what the progress bar and the retry button do meanwhile. The fake reports nothing by
 * itself: a test sends each load start, load end and page message. Since every test shows and
 * destroys its own screens, the constructor only registers the context and the factory for views.
 */
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Picture.h"
#include "tests/travel/fixtures/FakeWebView.h"
#include "tests/travel/fixtures/TravelFakes.h"
#include "tests/travel/fixtures/TravelScreenHarness.h"
#include "travel/map/MapPresenter.h"
#include "ui/progress/ProgressBar.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

class MapScreenTest : public ::testing::Test, public testing::TravelFixture {
protected:
    MapScreenTest() : harness(clock) {
        auto screenContext = std::make_shared<TravelContext>(context);
        screenContext->settings.mapBaseUrl = QUrl("http://127.0.0.1:8080/web/map/");
        screenContext->createWebView = [this](scene::SceneObject*) {
            auto made = std::make_unique<testing::FakeWebView>();
            // Noted before ownership passes to the screen. The pointer belongs to the view made
            // last and dangles once its screen is destroyed.
            view = made.get();
            return made;
        };
        harness.Registry().Place(screenContext);
    }

    testing::TravelScreenHarness harness;
    testing::FakeWebView* view = nullptr;
};

TEST_F(MapScreenTest, ThePageComesIntoViewWhicheverOfItsTwoSignalsComesFirst) {
    const QUrl page("http://127.0.0.1:8080/web/map/?language=en");
    for (const bool mapFirst : {true, false}) {
        SCOPED_TRACE(mapFirst ? "map-loaded first" : "page-finished first");
        // Each order gets a newly made screen, so nothing left over from the first round can make
        // the second one pass.
        scene::SceneObject* screen = harness.ShowTemplate(QStringLiteral("screens/MapPresenter"));
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(view, nullptr);
        view->started.OnNext(page);
        harness.RunFrames(2);
        EXPECT_FALSE(view->IsVisible());
        if (mapFirst) {
            view->Send(QStringLiteral("map://map-loaded"));
            view->finished.OnNext({200, page});
        } else {
            view->finished.OnNext({200, page});
            view->Send(QStringLiteral("map://map-loaded"));
        }
        harness.RunFrames(2);
        EXPECT_TRUE(view->IsVisible());
        EXPECT_EQ(screen->GetComponent<MapPresenter>()->Status(), MapPresenter::LoadStatus::MapLoaded);
        screen->Destroy();
        harness.RunFrames(1);
        // Drops the pointer to the destroyed view, so that the check at the start of the next
        // round proves a new view was made.
        view = nullptr;
    }
}

// The screen shows the kit's progress bar: sliding while the page loads, in its error colour with a
// retry after a failure, and sliding again once the retry starts the next load.
TEST_F(MapScreenTest, TheProgressBarSlidesWhileLoadingAndTurnsToItsErrorColourOnAFailure) {
    const QUrl page("http://127.0.0.1:8080/web/map/?language=en");
    scene::SceneObject* screen = harness.ShowTemplate(QStringLiteral("screens/MapPresenter"));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(view, nullptr);
    scene::SceneObject* bar = screen->FindDescendant(u"ProgressBar");
    ASSERT_NE(bar, nullptr);
    auto* progress = bar->GetComponent<ProgressBar>();
    ASSERT_NE(progress, nullptr);
    scene::SceneObject* slider = bar->Find(u"Slider");
    // Looked up by name while it is still hidden; the test goes on to check when it appears.
    scene::SceneObject* retry = screen->FindDescendant(u"Retry");

    view->started.OnNext(page);
    harness.RunFrames(10);
    EXPECT_TRUE(progress->IsAnimating());
    EXPECT_TRUE(slider->IsSelfActive());
    // The moving part may take up at most half the bar, otherwise it would hardly be seen to
    // slide.
    EXPECT_LE(slider->Size().x(), bar->Size().x() / 2);
    EXPECT_FALSE(retry->IsSelfActive());

    view->finished.OnNext({503, page});
    // Allows the change to the error colour to finish before the tint is compared for equality.
    harness.RunFrames(30);
    EXPECT_FALSE(slider->IsSelfActive());
    EXPECT_EQ(bar->GetComponent<widgets::Picture>()->Tint(), ProgressBar::ErrorColor);
    EXPECT_TRUE(retry->IsSelfActive());

    harness.Tap(*retry);
    // One load came from showing the screen and the second from the tap, so the retry asks the
    // same view again instead of making a new one.
    ASSERT_EQ(view->loads.size(), 2);
    // The sliding bar comes back with the reported start of the new load, which the test has to
    // send itself.
    view->started.OnNext(page);
    harness.RunFrames(30);
    EXPECT_TRUE(slider->IsSelfActive());
    EXPECT_EQ(bar->GetComponent<widgets::Picture>()->Tint(), ProgressBar::NormalColor);

    // No map-loaded message follows here: the successful end of the load is enough to bring the
    // view into sight and to stop the bar.
    view->finished.OnNext({200, page});
    harness.RunFrames(2);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_FALSE(progress->IsAnimating());
    screen->Destroy();
    harness.RunFrames(1);
}

}  // namespace
}  // namespace varnholm
