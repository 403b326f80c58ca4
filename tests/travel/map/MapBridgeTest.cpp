/*
 * Checks the link between the app and the map page without any web view: the tests report page
 * loads and messages themselves and collect the scripts that would be run. A load goes from
 * started to finished to the page's own map-loaded message, and scripts wait for that last step.
 * Messages arrive as addresses with the map scheme and are accepted only while the page's own
 * origin is shown.
 */
#include "travel/map/MapBridge.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using Status = MapBridge::LoadStatus;
using Message = MapBridge::Message;

class MapBridgeTest : public ::testing::Test {
protected:
    MapBridgeTest() {
        // Scripts are recorded in the order they would run, which lets the tests compare order as
        // well as content.
        bridge.runScript = [this](const QString& js) { scripts << js; };
    }
    // Brings the bridge to PageLoaded only. A test that needs scripts to run must still deliver
    // the map-loaded message.
    void LoadMap() {
        bridge.PageStarted(page);
        bridge.PageFinished(200, page);
    }

    MapBridge bridge{QUrl("http://127.0.0.1:8080/web/map/")};
    QUrl page{"http://127.0.0.1:8080/web/map/?language=en"};
    QStringList scripts;
};

TEST_F(MapBridgeTest, LoadStatesFollowThePageAndNeverFallBackFromMapLoaded) {
    EXPECT_EQ(bridge.MapPageUrl("fi"), QUrl("http://127.0.0.1:8080/web/map/?language=fi"));
    EXPECT_EQ(bridge.Status().Value(), Status::NotLoaded);
    bridge.PageStarted(page);
    EXPECT_EQ(bridge.Status().Value(), Status::Loading);
    EXPECT_EQ(bridge.LoadingUrl(), page);
    bridge.PageFinished(200, page);
    EXPECT_EQ(bridge.Status().Value(), Status::PageLoaded);
    EXPECT_EQ(bridge.Receive(QUrl("map://map-loaded")), Message::MapLoaded);
    EXPECT_EQ(bridge.Status().Value(), Status::MapLoaded);
    // The web view reports a message address as a load of its own: that changes nothing.
    bridge.PageStarted(QUrl("map://go-back"));
    bridge.PageFinished(0, QUrl("map://go-back"));
    EXPECT_EQ(bridge.Status().Value(), Status::MapLoaded);
    EXPECT_EQ(bridge.Receive(QUrl("map://go-back")), Message::GoBack);
    // A late page-finished of the same page keeps the map loaded.
    bridge.PageFinished(200, page);
    EXPECT_EQ(bridge.Status().Value(), Status::MapLoaded);

    // No HTTP status at all is a failed load, as is a status of 400 or more.
    for (const int status : {0, 404, 503}) {
        // A new start of the page itself opens a new load, so a map that was loaded before can
        // still end in Error, unlike with the message addresses and the late finish above.
        bridge.PageStarted(page);
        bridge.PageFinished(status, page);
        EXPECT_EQ(bridge.Status().Value(), Status::Error) << status;
    }
}

TEST_F(MapBridgeTest, ScriptsWaitInOrderForTheMapAndThenRunAtOnce) {
    bridge.EvaluateJavaScript(MapBridge::SelectMarkerScript("svc-information-desk"));
    bridge.EvaluateJavaScript(MapBridge::BackScript());
    LoadMap();
    // The page has finished loading, but its script functions may not be called until the map has
    // reported itself, so both calls are still held back.
    EXPECT_TRUE(scripts.isEmpty());
    bridge.Receive(QUrl("map://map-loaded"));
    EXPECT_EQ(scripts, (QStringList{"_app_selectMarker(\"svc-information-desk\")", "_app_back()"}));
    bridge.EvaluateJavaScript(MapBridge::HidePositionScript(false));
    EXPECT_EQ(scripts.last(), "_app_positionError(false)");
    EXPECT_EQ(scripts.size(), 3);
}

TEST_F(MapBridgeTest, MessagesAreReadByNameFromTheMapsOwnOriginOnly) {
    LoadMap();
    const struct {
        const char* url;
        Message expected;
    } cases[] = {
        {"map://go-back", Message::GoBack},
        {"map:go-back", Message::GoBack},
        {"map://start-position-tracking", Message::StartPositionTracking},
        {"map://stop-position-tracking", Message::StopPositionTracking},
        {"map://zoom-in", Message::Ignored},
        {"other://go-back", Message::Ignored},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bridge.Receive(QUrl(c.url)), c.expected) << c.url;
    }
    // Once the web view has wandered to another site, that site is neither heard nor called.
    bridge.Receive(QUrl("map://map-loaded"));
    bridge.PageStarted(QUrl("https://tracker.example/page"));
    bridge.PageFinished(200, QUrl("https://tracker.example/page"));
    EXPECT_EQ(bridge.Receive(QUrl("map://start-position-tracking")), Message::Ignored);
    bridge.EvaluateJavaScript(MapBridge::UpdatePositionScript(21.7, 63.1, 10, 5));
    // The map had already reported itself as loaded, so only the foreign origin can be what keeps
    // this script from running.
    EXPECT_TRUE(scripts.isEmpty());
}

TEST_F(MapBridgeTest, TheFirstLoadsRedirectTargetCountsAsTheMap) {
    const QUrl moved("https://maps.varnholm.example/airport/");
    bridge.PageStarted(page);
    // The first load starts at the configured address but finishes at another one. That target is
    // then accepted as the map, so its message is heard and scripts run there.
    bridge.PageFinished(200, moved);
    EXPECT_EQ(bridge.Receive(QUrl("map://map-loaded")), Message::MapLoaded);
    bridge.EvaluateJavaScript(MapBridge::BackScript());
    EXPECT_EQ(scripts, QStringList{"_app_back()"});
}

TEST(MapBridgeScriptsTest, ArgumentsAreWrittenSafelyAndInvariantly) {
    // The argument becomes a quoted script string: the quote and the backslash in a"b\c each get a
    // backslash in front, so neither can end the string early.
    EXPECT_EQ(MapBridge::SelectMarkerScript(R"(a"b\c)"), R"(_app_selectMarker("a\"b\\c"))");
    EXPECT_EQ(MapBridge::HidePositionScript(true), "_app_positionError(true)");
    // Headings round to whole degrees, a half going to the even neighbour.
    EXPECT_EQ(MapBridge::UpdatePositionScript(21.76, 63.05, 271.5, 4.5), "_app_updatePosition(21.76, 63.05, 272, 4.5)");
    // 270.5 goes down to 270 where 271.5 went up to 272. Only the heading is rounded, and a tiny
    // coordinate may be written with an exponent, 1e-07, which is still a valid number in a
    // script.
    EXPECT_EQ(MapBridge::UpdatePositionScript(-0.5, 1e-7, 270.5, 12), "_app_updatePosition(-0.5, 1e-07, 270, 12)");
}

}  // namespace
}  // namespace varnholm
