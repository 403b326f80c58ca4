/*
 * Shows the map screen over a fake web view and checks that the page becomes visible whichever way
 * round its two signals arrive. One screen serves both orders, so the second pass also covers a
 * reload of a map that was already visible.
 */
#include "platform/scene/SceneObject.h"
#include "tests/travel/fixtures/FakeWebView.h"
#include "tests/travel/fixtures/TravelFakes.h"
#include "tests/travel/fixtures/TravelScreenHarness.h"
#include "travel/map/MapPresenter.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

class MapPresenterTest : public ::testing::Test, public testing::TravelFixture {
protected:
    MapPresenterTest() : harness(clock) {
        auto screenContext = std::make_shared<TravelContext>(context);
        screenContext->settings.mapBaseUrl = QUrl(QStringLiteral("http://127.0.0.1:1/map/"));
        // The screen receives ownership of the view and the fixture keeps only a raw pointer,
        // which is usable as long as the screen lives.
        screenContext->createWebView = [this](scene::SceneObject*) {
            auto view = std::make_unique<testing::FakeWebView>();
            page = view.get();
            return view;
        };
        harness.Registry().Place(screenContext);
        screen = harness.ShowTemplate("screens/MapPresenter");
    }
    ~MapPresenterTest() override {
        if (screen) {
            screen->Destroy();
        }
        harness.RunFrames(1);
    }

    testing::TravelScreenHarness harness;
    testing::FakeWebView* page = nullptr;
    scene::SceneObject* screen = nullptr;
};

// Whichever comes first, the page's "map-loaded" or the load's end, the map is shown once both did.
TEST_F(MapPresenterTest, TheMapIsShownWhenItsReadyMessageComesBeforeOrAfterTheLoadsEnd) {
    for (const bool messageFirst : {false, true}) {
        SCOPED_TRACE(messageFirst ? "message first" : "load's end first");
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(page->loads.isEmpty());
        // Takes the address the presenter itself asked for, so the reported load matches its
        // request.
        const QUrl url = page->loads.back();
        page->started.OnNext(url);
        harness.RunFrames(1);
        // In the second pass the map is still visible from the first, so a new start has to hide
        // it again.
        EXPECT_FALSE(page->visible);
        if (messageFirst) {
            page->Send(QStringLiteral("map://map-loaded"));
        }
        page->finished.OnNext({200, url});
        if (!messageFirst) {
            page->Send(QStringLiteral("map://map-loaded"));
        }
        harness.RunFrames(1);
        EXPECT_TRUE(page->visible) << "the map stays behind its loading text";
    }
}

}  // namespace
}  // namespace varnholm
