/*
 * Drives the security forecast tab from request to drawing, and checks the shaded mesh under the
 * curve on its own. A test shows a terminal's tab, which requests its checkpoint's forecast; the
 * test then answers or fails that request by hand and runs frames before it looks at the graph.
 * The order matters, because an answer goes to the newest request and so needs one to exist. Pages
 * shown are remembered, both to limit text searches to the latest one and to destroy them at the
 * end.
 */
#include "app/travel/TravelViews.h"
#include "platform/scene/SceneObject.h"
#include "tests/travel/fixtures/TravelFakes.h"
#include "tests/travel/fixtures/TravelScreenHarness.h"
#include "travel/home/TravelPresenter.h"
#include "travel/security/ForecastGraphPage.h"
#include "travel/security/GraphAreaShading.h"
#include "travel/security/SecurityForecastPresenterVM.h"

#include <gtest/gtest.h>

#include <cmath>

namespace varnholm {
namespace {

using namespace std::chrono_literals;

/// A day's forecast from local midnight, one point per half hour.
SecurityForecastList Forecasts(const std::vector<double>& minutes, const QDate& day = QDate(2026, 6, 15)) {
    SecurityForecastList list;
    for (std::size_t k = 0; k < minutes.size(); ++k) {
        auto forecast = std::make_shared<SecurityForecast>();
        // Entry k is stamped k * 1800 seconds after local midnight, so entry 16 stands for 08:00.
        // The stamp itself is in UTC.
        forecast->messageTimestamp =
            testing::LocalTime(day.year(), day.month(), day.day(), 0, 0).addSecs(qint64(k) * 1800);
        forecast->averageWaitingTime = float(minutes[k]);
        list.push_back(forecast);
    }
    return list;
}

// The travel fixture is a base class, so its clock and fakes are built before the harness that
// uses them and outlive it.
class ForecastGraphTest : public ::testing::Test, public testing::TravelFixture {
protected:
    ForecastGraphTest() : harness(clock) {
        texts.table = {{"Travel.TimeView.Security.Unknown", "Waiting time not available"}};
        // The context is placed before any page is shown, so that pages can find it in the
        // registry.
        harness.Registry().Place(std::make_shared<TravelContext>(context));
    }
    // Members are destroyed only after this body, so the pages go, and one more frame runs, while
    // the harness and the fakes still exist.
    ~ForecastGraphTest() override {
        for (scene::SceneObject* object : shown) {
            object->Destroy();
        }
        harness.RunFrames(1);
    }
    ForecastGraphPage* ShowTerminal(const QString& terminal) {
        scene::SceneObject* page = harness.Show(std::make_shared<SecurityForecastTabPageVM>(terminal));
        shown.push_back(page);
        return page->GetComponentInChildren<ForecastGraphPage>();
    }
    // Sends one list and completes the newest request, then runs frames so the page can react. A
    // request must already be there, since back() needs an element.
    void Answer(const SecurityForecastList& list) {
        security.forecasts.back().OnNext(list);
        security.forecasts.back().OnCompleted();
        harness.RunFrames(2);
    }
    // Ends the newest request with an error instead of a list; the same need for an earlier
    // request applies.
    void Fail() {
        security.forecasts.back().OnError(std::make_exception_ptr(std::runtime_error("offline")));
        harness.RunFrames(2);
    }

    testing::TravelScreenHarness harness;
    // In the order shown, so back() is the newest page.
    std::vector<scene::SceneObject*> shown;
};

TEST_F(ForecastGraphTest, ATerminalTabDrawsItsCheckpointAndScrollsToTheAirportsTime) {
    ForecastGraphPage* graph = ShowTerminal("1");
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(security.forecastRequests, QStringList{"Security Point 1"});
    EXPECT_TRUE(graph->Progress()->IsSpinning());

    std::vector<double> minutes(48, 0.0);
    minutes[0] = 5;
    minutes[1] = 10;
    minutes[2] = 25;
    // 2.5 and 3.5 are exact halves, also as floats, so they show which way a half is rounded.
    minutes[3] = 2.5;
    minutes[4] = 3.5;
    Answer(Forecasts(minutes));
    EXPECT_FALSE(graph->Progress()->IsSpinning());
    const QList<GraphPoint*> points = graph->Graph()->Points();
    ASSERT_EQ(points.size(), 48);
    EXPECT_EQ(points[0]->Label(), "5 min");
    EXPECT_EQ(points[2]->Label(), "20+ min");
    EXPECT_EQ(points[3]->Label(), "2 min");  // rounded by the tab before drawing, a half to even
    EXPECT_EQ(points[4]->Label(), "4 min");
    // The 25 is capped at 20 minutes, which gives 20 * 69 / 20 + 40 = 109.
    EXPECT_DOUBLE_EQ(points[2]->Object()->AnchoredPosition().y(), 109);
    // 48 points have one segment each, and the lead-in makes it 49, with 20 samples per segment.
    EXPECT_EQ(graph->Graph()->Samples().size(), 49u * 20u);
    const QList<AxisImage*> ticks = graph->Graph()->Axis()->ActiveTicks();
    ASSERT_EQ(ticks.size(), 48);
    EXPECT_EQ(ticks[1]->Label(), "00:30");
    EXPECT_EQ(ticks.last()->Picture(), "travel/axis-endcap");
    EXPECT_EQ(ticks.first()->Picture(), "travel/axis-tick");
    // 08:20 scrolls to step 16 − 20/30, the minutes counting backwards.
    EXPECT_NEAR(graph->Graph()->ContentObject()->AnchoredPosition().x(), -(16 - 20.0 / 30) * 87, 1e-6);
    EXPECT_EQ(graph->RenderedCheckpoint(), "Security Point 1");

    // Scrolled to two steps in, the date shown is that of forecast 3; a second answer redraws.
    graph->UserScrolled({-2 * 87.0, 0});
    harness.Grab("security-forecast-tab");
    // Starts a second request on the same page, so the next answer reaches a new emitter and not
    // the completed one.
    graph->Init("1", nullptr);
    Answer(Forecasts(std::vector<double>(10, 1.0)));
    EXPECT_EQ(graph->Graph()->Points().size(), 10);
    // Ten points need fewer ticks than the 48 made for the first answer, yet the pool keeps its
    // size.
    EXPECT_EQ(graph->Graph()->Axis()->PooledCount(), 48);  // ticks are reused
}

TEST_F(ForecastGraphTest, EveryFailureOffersARetryAndAnEmptyDaySaysSo) {
    // The home screen remembers a list for terminal 2; a failed fetch must still offer a retry.
    scene::SceneObject* home =
        harness.ShowTemplate(QStringLiteral("screens/") + QString::fromLatin1(HomeScreenTemplate));
    shown.push_back(home);
    // The list is stored under the checkpoint's name, the same text that terminal 2 requests, so
    // the page could find it.
    home->GetComponent<TravelPresenter>()->CachedSecurityForecasts["Security Point 2 Down"] = Forecasts({3, 4});
    ForecastGraphPage* graph = ShowTerminal("2");
    ASSERT_NE(graph, nullptr);
    Fail();
    EXPECT_TRUE(graph->Progress()->ShowsError());
    ASSERT_NE(harness.FindText("Try again", shown.back()), nullptr);
    harness.Tap(*harness.FindText("Try again", shown.back()));
    // The first entry is the original request and the second comes from the tap on the retry.
    EXPECT_EQ(security.forecastRequests, (QStringList{"Security Point 2 Down", "Security Point 2 Down"}));
    EXPECT_TRUE(graph->Progress()->IsSpinning());
    Answer({});
    EXPECT_FALSE(graph->Progress()->IsSpinning());
    EXPECT_NE(harness.FindText("No forecast is available for this checkpoint right now.", shown.back()), nullptr);

    // Here the home presenter is handed in, and the three new forecasts replace the two it
    // remembered.
    graph->Init("2", home->GetComponent<TravelPresenter>());
    Answer(Forecasts({6, 7, 8}));
    EXPECT_EQ(home->GetComponent<TravelPresenter>()->CachedSecurityForecasts["Security Point 2 Down"].size(), 3u);
}

TEST(GraphAreaShadingTest, EachPairOfSamplesMakesAQuadDownToTheBaseLine) {
    GraphAreaShading shading;
    shading.Init({});
    EXPECT_TRUE(shading.BuildMesh().vertices.empty());
    shading.Init({{0, 50}, {10, 60}, {20, 40}});
    const GraphAreaShading::Mesh mesh = shading.BuildMesh();
    // Three samples make two quads of four vertices each. The quads share none, so the middle
    // sample appears twice.
    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.vertices[0].position, QPointF(0, 50));
    EXPECT_EQ(mesh.vertices[1].position, QPointF(10, 60));
    EXPECT_EQ(mesh.vertices[2].position, QPointF(0, 0));
    EXPECT_EQ(mesh.vertices[3].position, QPointF(10, 0));
    EXPECT_EQ(mesh.vertices[2].color, QColor(Qt::black));
    EXPECT_EQ(mesh.vertices[3].uv, QPointF(1, 0));
    // Within a quad, 0 and 1 are the left and right curve points, 2 and 3 lie below them on the
    // base line. The second quad repeats the pattern with 4 added: 2, 0, 1 becomes 6, 4, 5.
    EXPECT_EQ(mesh.triangles, (std::vector<int>{2, 0, 1, 1, 3, 2, 6, 4, 5, 5, 7, 6}));
}

}  // namespace
}  // namespace varnholm
