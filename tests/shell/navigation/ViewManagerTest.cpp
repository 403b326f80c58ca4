/*
 * Tests the screen stack: pushing, going back, overrides, bookmarks, and the frame rate and aspect
 * ratio derived from each frame. The real ViewManager runs against lambdas for its surroundings
 * and against fake screens, whose logs show the order in which they were entered, hidden, revealed
 * and left. Immediate screens finish a transition at once; tests about unfinished transitions use
 * a screen that waits for Finish. Time moves only through the manual clock.
 */
#include "shell/navigation/ViewManager.h"
#include "shell/util/ManagerRegistry.h"
#include "tests/shell/navigation/FakePresenter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace varnholm {
namespace {

using testing::FakePagedPresenter;
using testing::FakePresenter;
using testing::FakeViewModelPresenter;
using testing::HomePresenter;

class ViewManagerTest : public ::testing::Test {
protected:
    ViewManagerTest() {
        registry.Place(manager);
        manager->SetHomePresenterType(&HomePresenter::staticMetaObject);
        manager->SetEnvironment({
            .getPresenter = [this](PresenterType type) -> IPresenter* {
                // Only the home type can be resolved to a screen, which is what the manager needs
                // when it falls back to home.
                return type == &HomePresenter::staticMetaObject ? &home : nullptr;
            },
            .screenView = [this](const QString& name) { screenViews << name; },
            .quit = [this] { ++quits; },
            .sideMenuVisible = [this] { return menuOpen; },
            .hideSideMenu = [this] { menuOpen = false; },
            .bringToFront = {},
        });
    }

    QStringList Stack() const {
        QStringList names;
        for (const PresenterRef& entry : manager->PresenterStack()) {
            // The cast holds because the tests push nothing but FakePresenter and classes derived
            // from it.
            names << static_cast<FakePresenter*>(entry.get())->name;
        }
        return names;
    }

    ManualClock clock;
    ManagerRegistry registry{clock};
    std::shared_ptr<ViewManager> manager = std::make_shared<ViewManager>(clock);
    HomePresenter home;
    FakePresenter a{"A"};
    FakePresenter b{"B"};
    QStringList screenViews;
    int quits = 0;
    bool menuOpen = false;
};

TEST_F(ViewManagerTest, PushHidesTheCoveredScreenOnlyAfterTheInTransition) {
    manager->AddContentPresenter(&home, false);
    FakePresenter slow("Slow", false);
    manager->AddContentPresenter(&slow, false);
    // The covered screen has to stay visible while the new one is still moving in over it; hiding
    // it earlier would leave a gap.
    EXPECT_TRUE(home.visible);
    slow.Finish();
    EXPECT_FALSE(home.visible);
    EXPECT_EQ(Stack(), (QStringList{"Home", "Slow"}));
    EXPECT_EQ(manager->CurrentPresenter().Value().get(), &slow);
    EXPECT_EQ(screenViews, (QStringList{"Home", "Slow"}));
}

TEST_F(ViewManagerTest, PushingTheTopAgainDoesNothing) {
    manager->AddContentPresenter(&a, false);
    manager->AddContentPresenter(&a, false);
    // A second transition would show up as another "in", and a second report as another "A".
    EXPECT_EQ(a.log, (std::vector<QString>{"in"}));
    EXPECT_EQ(screenViews, (QStringList{"A"}));
}

TEST_F(ViewManagerTest, BackSoonAfterAPushKeepsTheRevealedScreenShown) {
    manager->AddContentPresenter(&home, false);
    FakePresenter slow("Slow", false);
    manager->AddContentPresenter(&slow, false);
    // Back starts the out-transition while the in-transition is open. Had the push's hide step
    // survived, finishing would hide the home screen that was just revealed.
    manager->Back();
    slow.Finish();  // the in-transition was replaced by the out-transition; its hide step is gone
    EXPECT_TRUE(home.visible);
    EXPECT_EQ(home.log.back(), "back");
    EXPECT_EQ(Stack(), (QStringList{"Home"}));
}

TEST_F(ViewManagerTest, BackRevealsWithTheParameterAndReportsTheScreen) {
    manager->AddContentPresenter(&home, false);
    manager->AddContentPresenter(&a, false);
    screenViews.clear();
    manager->Back(false, false, std::any(QString("card")));
    // The revealed screen learns which screen was left and receives the parameter unchanged.
    EXPECT_EQ(home.revealedBy, &a);
    EXPECT_EQ(std::any_cast<QString>(home.lastParameter), "card");
    EXPECT_EQ(screenViews, (QStringList{"Home"}));
    EXPECT_EQ(a.log, (std::vector<QString>{"in", "out"}));
}

TEST_F(ViewManagerTest, BackWithOneScreen) {
    manager->AddContentPresenter(&home, false);
    menuOpen = true;
    // On the last screen an open side menu uses up Back first; only the next Back quits.
    manager->Back();
    EXPECT_FALSE(menuOpen);
    EXPECT_EQ(quits, 0);
    manager->Back();
    EXPECT_EQ(quits, 1);

    manager->AddContentPresenter(&a, true);
    EXPECT_EQ(Stack(), (QStringList{"A"}));
    // A single screen that is not home is replaced by home instead of quitting, so the quit count
    // stays at 1.
    manager->Back();
    EXPECT_EQ(Stack(), (QStringList{"Home"}));
    EXPECT_EQ(quits, 1);
}

TEST_F(ViewManagerTest, RootPushKeepsADeeperScreenWithoutTransitionAndDropsBookmarks) {
    manager->AddContentPresenter(&home, false);
    manager->AddContentPresenter(&a, false);
    manager->AddContentPresenter(&b, false);
    manager->SetBookmark(PresenterBookmark::LOGIN_BOOKMARK, &b);
    // A already lies in the middle of the stack, below B. The root push sends B and Home out,
    // while A is kept and enters again as the only entry. The "hide" in its log comes from B's
    // earlier push.
    manager->AddContentPresenter(&a, true);
    EXPECT_EQ(Stack(), (QStringList{"A"}));
    EXPECT_EQ(b.log, (std::vector<QString>{"in", "out"}));
    EXPECT_EQ(home.log.back(), "out");
    EXPECT_EQ(a.log, (std::vector<QString>{"in", "hide", "in"}));  // no out-transition of its own
    EXPECT_FALSE(manager->HasBookmark(PresenterBookmark::LOGIN_BOOKMARK));
}

TEST_F(ViewManagerTest, OverridesRunNewestFirstAndCannotBeAddedTwice) {
    manager->AddContentPresenter(&home, false);
    manager->AddContentPresenter(&a, false);
    QStringList ran;
    const auto first = std::make_shared<const std::function<void()>>([&] { ran << "first"; });
    ViewManager::BackOverride second;
    // Captures second by reference because the callback has to name its own handle, which is
    // assigned only after the lambda is made. It also shows that an override may remove itself
    // while it runs.
    second = std::make_shared<const std::function<void()>>([&] {
        ran << "second";
        manager->TryRemoveBackNavigationOverride(second);
    });
    manager->AddBackNavigationOverride(first);
    manager->AddBackNavigationOverride(second);
    EXPECT_THROW(manager->AddBackNavigationOverride(first), std::invalid_argument);
    // Even a forced Back goes to the newest override and leaves the stack alone. That one removes
    // itself, so the next Back reaches "first", which stays registered until it is removed below.
    manager->Back(true);
    manager->Back();
    EXPECT_EQ(ran, (QStringList{"second", "first"}));
    EXPECT_EQ(Stack(), (QStringList{"Home", "A"}));
    manager->TryRemoveBackNavigationOverride(first);
    // Removing an override that is already gone has no effect, unlike adding one twice, which
    // throws.
    manager->TryRemoveBackNavigationOverride(first);
    manager->Back();
    EXPECT_EQ(Stack(), (QStringList{"Home"}));
}

TEST_F(ViewManagerTest, ReturnToPresenterPopsDownForcedAndPageStacksDoNotStopIt) {
    FakePagedPresenter paged("Paged");
    // With three pages left an unforced Back would be held here, so reaching the root proves that
    // the loop goes back with force.
    paged.pages = 3;
    manager->AddContentPresenter(&home, false);
    manager->AddContentPresenter(&a, false);
    manager->AddContentPresenter(&paged, false);
    manager->AddContentPresenter(&b, false);
    screenViews.clear();
    manager->ReturnToPresenter<FakePresenter>();  // B itself is a FakePresenter: found at once
    EXPECT_EQ(Stack().size(), 4);
    EXPECT_FALSE(manager->ReturnToPresenterInternal(&HomePresenter::staticMetaObject));  // the root is never examined
    EXPECT_EQ(Stack(), (QStringList{"Home"}));
    // The one report comes from the first call, which found B on top. Neither the screens passed
    // on the way down nor the root is reported by the failed search.
    EXPECT_EQ(screenViews, (QStringList{"B"}));
}

TEST_F(ViewManagerTest, UnforcedBackGoesThroughPagesFirst) {
    FakePagedPresenter paged("Paged");
    // The first Back uses up the extra page and leaves the stack at two entries; the second finds
    // one page left and pops the screen.
    paged.pages = 2;
    manager->AddContentPresenter(&home, false);
    manager->AddContentPresenter(&paged, false);
    manager->Back();
    EXPECT_EQ(Stack().size(), 2);
    manager->Back();
    EXPECT_EQ(Stack(), (QStringList{"Home"}));
}

TEST_F(ViewManagerTest, ReturnLoopStopsWhenAPopupRefusesToClose) {
    manager->AddContentPresenter(&home, false);
    manager->AddContentPresenter(&a, false);
    // The override swallows Back and never removes itself, so the stack does not shrink. The loop
    // has to stop when a step makes no progress, or it would run forever.
    const auto stubborn = std::make_shared<const std::function<void()>>([] {});
    manager->AddBackNavigationOverride(stubborn);
    EXPECT_FALSE(manager->ReturnToPresenterInternal(&HomePresenter::staticMetaObject));
    EXPECT_EQ(Stack(), (QStringList{"Home", "A"}));
}

TEST_F(ViewManagerTest, BookmarksAreReachedOnceThenFallBack) {
    manager->AddContentPresenter(&home, false);
    manager->AddContentPresenter(&a, false);
    manager->AddContentPresenter(&b, false);
    int callbacks = 0;
    manager->SetBookmark(PresenterBookmark::ADD_CARD_BOOKMARK, &a, [&] { ++callbacks; });
    // B is popped and A, once revealed, runs the bookmark's callback and uses the bookmark up.
    manager->GoToBookmark(PresenterBookmark::ADD_CARD_BOOKMARK);
    EXPECT_EQ(Stack(), (QStringList{"Home", "A"}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(manager->HasBookmark(PresenterBookmark::ADD_CARD_BOOKMARK));  // consumed on reveal
    manager->AddContentPresenter(&b, false);
    manager->GoToBookmark(PresenterBookmark::ADD_CARD_BOOKMARK);  // missing: pops to the root, pushes home
    // The fallback pops down to Home, and pushing the screen that is already on top adds no second
    // entry. The callback count stays at 1 because the used bookmark took its callback with it.
    EXPECT_EQ(Stack(), (QStringList{"Home"}));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ViewManagerTest, MissingBookmarkWithHomeRootAndNoRootPushDoesNothingMore) {
    manager->AddContentPresenter(&home, false);
    manager->AddContentPresenter(&a, false);
    // The false argument turns off the root push; the stack is still popped, and as Home is
    // already the root nothing else follows.
    manager->GoToBookmark<HomePresenter>(PresenterBookmark::LOGIN_BOOKMARK, false);
    EXPECT_EQ(Stack(), (QStringList{"Home"}));
}

TEST_F(ViewManagerTest, ViewModelScreenDestroysItselfAfterItsOutTransitionAndIsNeverTwiceOnTheStack) {
    manager->AddContentPresenter(&home, false);
    // Created with new because the screen deletes itself; the QPointer turns null when that
    // happens, so the test never reads a dangling pointer.
    auto* screen = new FakeViewModelPresenter("VM");
    QPointer<QObject> guard(screen);
    manager->AddContentPresenter(screen, false);
    manager->AddContentPresenter(&a, false);
    // The screen is already below A, so it moves to the top instead of being entered twice.
    manager->AddContentPresenter(screen, false);
    EXPECT_EQ(Stack(), (QStringList{"Home", "A", "VM"}));
    manager->Back();
    // No event loop runs in the test, so the deferred deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(Stack(), (QStringList{"Home", "A"}));
}

TEST_F(ViewManagerTest, FrameRateFollowsTouchesAndAnnouncedAnimations) {
    using namespace std::chrono_literals;
    EXPECT_EQ(manager->OnFrame({.screenWidth = 375, .screenHeight = 667}), 20);
    // Forty frames 50 ms apart bring the clock to exactly 2 seconds. The idle rate is 20 and the
    // rate during a touch 60.
    for (int frame = 0; frame < 40; ++frame) {  // a touch held for 2 s
        EXPECT_EQ(manager->OnFrame({.screenWidth = 375, .screenHeight = 667, .touchHeld = true}), 60);
        clock.Advance(50ms);
    }
    EXPECT_EQ(manager->OnFrame({.screenWidth = 375, .screenHeight = 667, .touchHeld = true}), 60);  // 2.0 s: lifted
    // The high rate outlasts the last touched frame: it still holds after 90 ms and is over after
    // 110 ms.
    clock.Advance(90ms);
    EXPECT_EQ(manager->OnFrame({.screenWidth = 375, .screenHeight = 667}), 60);
    clock.Advance(20ms);
    EXPECT_EQ(manager->OnFrame({.screenWidth = 375, .screenHeight = 667}), 20);
    TransitionArgs args;
    // Nothing hands args to the manager; setting the finish time is enough to announce the
    // animation and raise the rate for 0.25 seconds.
    args.SetFinishedTime(manager->GameTime() + 0.25);
    EXPECT_EQ(manager->OnFrame({.screenWidth = 375, .screenHeight = 667}), 60);
    manager->AddTransition(0);  // an earlier deadline never shortens the later one
    // Only 10 ms of the 250 are left, so the rate is still high. Had the deadline of 0 replaced
    // the later one, this frame would return 20.
    clock.Advance(240ms);
    EXPECT_EQ(manager->OnFrame({.screenWidth = 375, .screenHeight = 667}), 60);
}

TEST_F(ViewManagerTest, WidthChangeRepublishesTheAspectRatioOnce) {
    int published = 0;
    auto watch = manager->AspectRatio().Subscribe([&](double) { ++published; });
    // The first frame sets the width and publishes; the second has the same width and stays
    // silent.
    manager->OnFrame({.screenWidth = 375, .screenHeight = 667});
    manager->OnFrame({.screenWidth = 375, .screenHeight = 667});
    manager->OnFrame({.screenWidth = 750, .screenHeight = 1334});  // same ratio, new width
    EXPECT_EQ(published, 3);                                       // the current value, then once per width change
}

TEST_F(ViewManagerTest, BackKeyReleasedRunsBack) {
    manager->AddContentPresenter(&home, false);
    manager->AddContentPresenter(&a, false);
    // The released key is handled within the frame itself, so the stack is already shorter when
    // OnFrame returns.
    manager->OnFrame({.backKeyReleased = true, .screenWidth = 375, .screenHeight = 667});
    EXPECT_EQ(Stack(), (QStringList{"Home"}));
}

}  // namespace
}  // namespace varnholm
