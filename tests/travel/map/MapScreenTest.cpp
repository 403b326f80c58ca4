#include "platform/scene/SceneObject.h"
#include "tests/travel/fixtures/FakeWebView.h"
#include "tests/travel/fixtures/TravelFakes.h"
#include "tests/travel/fixtures/TravelScreenHarness.h"
#include "travel/map/MapPresenter.h"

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
        view = nullptr;
    }
}

}  // namespace
}  // namespace varnholm
