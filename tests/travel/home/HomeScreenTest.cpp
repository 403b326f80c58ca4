/*
 * Exercises the home screen as one piece: the security waiting times and clock, the service and
 * notice tiles, and the refresh of followed flights. Its periodic work is tied to being shown:
 * deactivating the screen stops the flight refresh, and activating it again starts new requests.
 * The fakes count requests and keep their emitters, so a test decides when a request is answered
 * or fails. The timer clock and the wall time in `now` are moved separately.
 */
#include "app/travel/TravelViews.h"
#include "platform/scene/SceneObject.h"
#include "shell/util/EventBroker.h"
#include "tests/travel/fixtures/TravelFakes.h"
#include "tests/travel/fixtures/TravelScreenHarness.h"
#include "travel/home/ServiceButton.h"
#include "travel/home/ServicesPromotionListPresenter.h"
#include "travel/home/TravelPresenter.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;

class HomeScreenTest : public ::testing::Test, public testing::TravelFixture {
protected:
    HomeScreenTest() : harness(clock) {
        // The texts are filled in before the template is shown, so the screen's first text already
        // finds them. Each terminal has its own label, while the unit, the closed text and the
        // unknown text are shared.
        texts.table = {{"Travel.TimeView.Security.Label.T1", "Terminal 1"},
                       {"Travel.TimeView.Security.Label.T2", "Terminal 2"},
                       {"Travel.TimeView.Security.TimeUnit.Minute", "min"},
                       {"Travel.TimeView.Security.Closed", "closed"},
                       {"Travel.TimeView.Security.Unknown", "Waiting time not available"}};
        screenContext = std::make_shared<TravelContext>(context);  // the fixture's texts, which each test fills
        harness.Registry().Place(screenContext);
        screen = harness.ShowTemplate(QStringLiteral("screens/") + QString::fromLatin1(HomeScreenTemplate));
    }
    ~HomeScreenTest() override {
        // The screen is taken down here, with a frame run afterwards, while the context, harness
        // and fakes it uses still exist.
        if (screen) {
            screen->Destroy();
        }
        harness.RunFrames(1);
    }

    testing::TravelScreenHarness harness;
    std::shared_ptr<TravelContext> screenContext;
    scene::SceneObject* screen = nullptr;
};

TEST_F(HomeScreenTest, TickerRotatesTheWaitingTimesAndTheTilesLeadOn) {
    ASSERT_NE(screen, nullptr);
    // Advancing by nothing runs what is already due, which is how the first request gets sent
    // without any time passing.
    clock.Advance(0ms);
    harness.RunFrames(2);
    EXPECT_EQ(security.queueRequests, 1);
    // Until the first answer arrives the ticker shows the unknown text, while the clock next to it
    // already has its time.
    EXPECT_NE(harness.FindText("Waiting time not available", screen), nullptr);
    EXPECT_NE(harness.FindText("08:20", screen), nullptr);
    // The first answer shows at once; the ticker then moves on every 5 s.
    security.AnswerQueues({{"Security Point 1", 430, true}, {"Security Point 2 Down", 0, false}});
    harness.RunFrames(30);
    // 430 seconds are 7.17 minutes, shown as 7. The point's name is not displayed; it selects the
    // label of terminal 1.
    EXPECT_NE(harness.FindText("Terminal 1: 7 min", screen), nullptr);
    harness.Grab("home");
    clock.Advance(5s);
    harness.RunFrames(30);
    // The second queue is reported as not open, so its 0 seconds must read as closed and not as a
    // wait of 0 minutes.
    EXPECT_NE(harness.FindText("Terminal 2: closed", screen), nullptr);

    // Shown again, the ticker keeps its last time until the new answer, which shows at once.
    screen->SetActive(false);
    // Showing the screen again sends a second request at once, without waiting for the rest of the
    // old interval.
    screen->SetActive(true);
    clock.Advance(0ms);
    harness.RunFrames(30);
    EXPECT_EQ(security.queueRequests, 2);
    EXPECT_NE(harness.FindText("Terminal 2: closed", screen), nullptr);
    security.AnswerQueues({{"Security Point 1", 430, true}, {"Security Point 2 Down", 0, false}});
    harness.RunFrames(30);
    EXPECT_NE(harness.FindText("Terminal 1: 7 min", screen), nullptr);
    clock.Advance(5s);

    harness.Tap(*harness.FindText("Pre-order to go", screen));
    harness.Tap(*harness.FindText("Lounges", screen));
    // Comparing the whole list checks that each tap opened its own configuration once, in the
    // order tapped.
    EXPECT_EQ(configurations, (QStringList{"PreOrderStoresConfiguration", "LoungeStoresConfiguration"}));
    harness.Tap(*harness.FindText("Security waiting time", screen));
    EXPECT_EQ(forecastOpenings, 1);
}

// A failed request ends the fetching until the screen shows again, and the waiting time keeps its
// text; the clock beside it goes on.
TEST_F(HomeScreenTest, AFailedRequestStopsTheTickerButNotTheClockUntilShownAgain) {
    ASSERT_NE(screen, nullptr);
    clock.Advance(0ms);
    security.AnswerQueues({{"Security Point 1", 430, true}});
    clock.Advance(5s);
    harness.RunFrames(30);
    ASSERT_NE(harness.FindText("Terminal 1: 7 min", screen), nullptr);

    // With the 5 s before it this makes 60 s since the first request, the moment the second one is
    // due.
    clock.Advance(55s);
    ASSERT_EQ(security.queueRequests, 2);
    // The last emitter belongs to the second request; the first has already been answered.
    security.queues.back().OnError(std::make_exception_ptr(std::runtime_error("offline")));
    // The clock text is read from `now`, so it has to be moved by hand: 08:20 becomes 08:21. The 5
    // s on the timer clock then trigger the tick that picks the new time up.
    now = now.addSecs(60);
    clock.Advance(5s);
    harness.RunFrames(30);
    EXPECT_NE(harness.FindText("Terminal 1: 7 min", screen), nullptr);
    EXPECT_NE(harness.FindText("08:21", screen), nullptr);
    // Three full minutes would have brought three more requests if fetching were still running;
    // the count must stay at 2.
    clock.Advance(180s);
    harness.RunFrames(30);
    EXPECT_EQ(security.queueRequests, 2);
    EXPECT_NE(harness.FindText("Terminal 1: 7 min", screen), nullptr);

    screen->SetActive(false);
    screen->SetActive(true);
    clock.Advance(0ms);
    EXPECT_EQ(security.queueRequests, 3);
    // 90 seconds are 1.5 minutes and show as 2, whereas 430 seconds show as 7, so minutes are
    // rounded to the nearest and not cut off.
    security.AnswerQueues({{"Security Point 1", 90, true}});
    clock.Advance(5s);
    harness.RunFrames(30);
    EXPECT_NE(harness.FindText("Terminal 1: 2 min", screen), nullptr);
    // Proves that showing the screen restarted the whole cycle and not just one request: after
    // another minute a fourth follows.
    clock.Advance(60s);
    EXPECT_EQ(security.queueRequests, 4);
}

TEST_F(HomeScreenTest, TheNoticeTileOpensTheAirportPageInTheAppsLanguage) {
    ASSERT_NE(screen, nullptr);
    auto* notices = screen->GetComponentInChildren<ServicesPromotionListPresenter>(true);
    ASSERT_NE(notices, nullptr);
    // The cast gives null if the content holds some other view model, so the assertion after it
    // also checks the type.
    const auto list = std::dynamic_pointer_cast<StackLayoutViewModel>(notices->Content->ViewModel());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Spacing.Value(), 32);
    ASSERT_EQ(list->Children.Items().size(), 1U);
    const auto tile = std::dynamic_pointer_cast<NavigationTileControlVM>(list->Children.Items().front());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->TitleKey.Value(), "Travel.ShutdownTitle");
    EXPECT_EQ(tile->BackgroundImagePath.Value(), "Images/Backgrounds/newsroom-tile-3x");
    EXPECT_TRUE(tile->IsVisible.Value());

    // Finnish has its own page. English and Swedish both lead to the English one, which covers a
    // language without a page of its own.
    for (const auto& [language, page] :
         std::vector<std::pair<QString, QUrl>>{{"fi", QUrl("https://www.varnholm.example/fi/")},
                                               {"en", QUrl("https://www.varnholm.example/en/")},
                                               {"sv", QUrl("https://www.varnholm.example/en/")}}) {
        // The language changes after the tile was built, so the address has to be worked out at
        // each click. Clearing the list first lets the comparison prove one opening per click.
        texts.language = language;
        opened.clear();
        tile->OnClickAction();
        EXPECT_EQ(opened, QList<QUrl>{page}) << language.toStdString();
    }
}

TEST_F(HomeScreenTest, ServiceTilesAreBuiltFromTheirConfigurations) {
    ASSERT_NE(screen, nullptr);
    // The tests rely on the order of the tiles in the screen: pre-order first, lounges second.
    const QList<ServiceButton*> tiles = screen->GetComponentsInChildren<ServiceButton>(true);
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(tiles[0]->OnboardingCfg(), "PreOrderStoresConfiguration");
    EXPECT_EQ(tiles[1]->OnboardingCfg(), "LoungeStoresConfiguration");

    // The bubble answers at the first tap, while it is still shrinking away.
    bool answered = false;
    // Tracked apart from the value because the stream must also complete at the tap; a bubble that
    // answered but stayed open would leave this false.
    bool completed = false;
    auto bubble = tiles[0]->ShowOnboardingBubble(40).Subscribe([&](bool value) { answered = value; }, [](rx::Error) {},
                                                               [&] { completed = true; });
    // Gives the bubble time to appear before its text is searched for and tapped.
    harness.RunFrames(60);
    scene::SceneObject* text = harness.FindText("Order ahead and pick up on your way to the gate.", screen);
    ASSERT_NE(text, nullptr);
    harness.Tap(*text);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(completed);
}

TEST_F(HomeScreenTest, FollowedFlightsRefreshWhileShownAndEachAppearanceIsAnnounced) {
    ASSERT_NE(screen, nullptr);
    clock.Advance(0ms);
    EXPECT_EQ(followed.updates, 1);
    // The flights refresh every 30 s while the screen is shown, half the interval of the waiting
    // times.
    clock.Advance(30s);
    EXPECT_EQ(followed.updates, 2);
    screen->SetActive(false);
    // Long enough for two refreshes, so an unchanged count shows that the hidden screen really
    // stopped.
    clock.Advance(60s);
    EXPECT_EQ(followed.updates, 2);
    screen->SetActive(true);
    clock.Advance(0ms);
    EXPECT_EQ(followed.updates, 3);
    followed.pendingUpdates.back().OnError(std::make_exception_ptr(std::runtime_error("offline")));
    clock.Advance(60s);
    EXPECT_EQ(followed.updates, 3);  // a failure ends the refresh until the next showing

    int announced = 0;
    auto home = screen->GetComponent<TravelPresenter>();
    auto broker = EventBroker::Instance();
    ASSERT_NE(broker, nullptr);
    // Other events on the shared broker are passed over: the cast gives null for them and adds 0.
    // Subscribing only now leaves out announcements made when the screen was shown earlier, so one
    // Init must give exactly one.
    auto watch = broker->Subscribe([&](const EventPointer& event) {
        announced += dynamic_cast<const UserIsOnHomeScreenEvent*>(event.get()) != nullptr;
    });
    home->Init();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(home->AnalyticsName(), "Travel");
    EXPECT_TRUE(home->CachedSecurityForecasts.empty());
}

}  // namespace
}  // namespace varnholm
