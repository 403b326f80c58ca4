/*
 * Exercises how popups shown through an OverlayManager share Back with the screens and when their
 * handles complete. The fixture supplies the host's environment as lambdas that build views, count
 * teardowns and hand out fake message popups, and it stacks two fake presenters for Back to reach
 * once no popup is open. The tests drive the fakes by hand, closing a popup or going back on the
 * ViewManager, then read the handle, the open popup count and the presenter stack. Two
 * compile-time checks at the end pin which popup types the result-less Show accepts.
 */
#include "shell/popups/OverlayManager.h"
#include "shell/util/ManagerRegistry.h"
#include "tests/shell/navigation/FakePresenter.h"
#include "tests/shell/popups/FakePopup.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using testing::FakePlainPopup;
using testing::FakePopupView;
using testing::FakePresenter;
using testing::FakeResultPopup;

class OverlayManagerTest : public ::testing::Test {
protected:
    OverlayManagerTest() {
        overlay.SetEnvironment({
            .buildView = [this](const ViewModelPtr&) -> QObject* {
                // For a plain QObject the cast in popupControlOf yields null, so there is no
                // animation to wait for and closing finishes at once. A FakePopupView holds the
                // close open until the test completes it.
                auto* view = animated ? new FakePopupView : new QObject;
                views.push_back(view);
                return view;
            },
            .popupControlOf = [](QObject* view) -> IPopupControl* { return dynamic_cast<FakePopupView*>(view); },
            .destroyView =
                [this](QObject* view) {
                    ++destroyed;
                    delete view;
                    // Taking the pointer out of the list keeps the fixture's destructor from
                    // deleting the same view again.
                    std::erase(views, view);
                },
            .makeMessagePopup =
                [this] {
                    ++messagePopupsMade;
                    return std::make_shared<FakeResultPopup>();
                },
        });
        // Home goes in first, so Screen is on top and is the one a Back without popups removes.
        manager->AddContentPresenter(&home, false);
        manager->AddContentPresenter(&screen, false);
    }

    ~OverlayManagerTest() override { qDeleteAll(views); }

    ManualClock clock;
    // Declared after the clock it is built with and before the overlay that receives it, as
    // members are constructed in this order.
    std::shared_ptr<ViewManager> manager = std::make_shared<ViewManager>(clock);
    OverlayManager overlay{manager};
    FakePresenter home{"Home"};
    FakePresenter screen{"Screen"};
    bool animated = false;
    std::vector<QObject*> views;
    int destroyed = 0;
    int messagePopupsMade = 0;
};

TEST_F(OverlayManagerTest, ClosingRunsBeforeTheAnimationAndThenAfterTheViewIsGone) {
    animated = true;
    const auto popup = std::make_shared<FakeResultPopup>();
    const auto handle = overlay.Show<PopupResult>(popup);
    ASSERT_EQ(views.size(), 1u);  // the view exists before Show returns
    std::vector<QString> order;
    handle->AsClosing([&](const PopupResult& r) { order.push_back(r == PopupResult::Ok ? "closing ok" : "?"); });
    handle->Then([&](const PopupResult&) { order.push_back(destroyed == 1 ? "gone" : "still there"); });
    EXPECT_TRUE(order.empty());
    popup->CloseWith(PopupResult::Ok);
    EXPECT_EQ(order, (std::vector<QString>{"closing ok"}));
    // The view is still listed here because destroyView waits for the close animation. Completing
    // it destroys the view first and then runs the Then handler, which sees destroyed at 1.
    static_cast<FakePopupView*>(views.front())->closing->TryComplete();
    EXPECT_EQ(order, (std::vector<QString>{"closing ok", "gone"}));
    bool late = false;
    handle->Then([&](const PopupResult& r) { late = r == PopupResult::Ok; });
    EXPECT_TRUE(late);
    EXPECT_EQ(overlay.OpenPopupCount(), 0u);
}

TEST_F(OverlayManagerTest, BackClosesTheNewestPopupFirstThenReachesTheScreens) {
    const auto first = std::make_shared<FakeResultPopup>();
    const auto second = std::make_shared<FakeResultPopup>();
    const auto firstHandle = overlay.Show<PopupResult>(first);
    const auto secondHandle = overlay.Show<PopupResult>(second);
    // Each Back is used up by one receiver: the first closes the second popup, the next closes the
    // first popup, and the third takes Screen off, leaving one presenter.
    manager->Back();
    EXPECT_TRUE(secondHandle->IsCompleted());
    EXPECT_EQ(secondHandle->Result(), PopupResult::Indeterminate);
    EXPECT_FALSE(firstHandle->IsCompleted());
    manager->Back();
    EXPECT_TRUE(firstHandle->IsCompleted());
    EXPECT_EQ(manager->PresenterStack().size(), 2u);
    manager->Back();
    EXPECT_EQ(manager->PresenterStack().size(), 1u);
}

TEST_F(OverlayManagerTest, UndismissablePopupKeepsBackFromTheScreens) {
    const auto popup = std::make_shared<FakeResultPopup>();
    // The fake now ignores Back, yet its override still consumes the press, so both presses below
    // leave the two presenters in place.
    popup->allowDismiss = false;
    const auto handle = overlay.Show<PopupResult>(popup);
    manager->Back();
    manager->Back();
    EXPECT_FALSE(handle->IsCompleted());
    EXPECT_EQ(manager->PresenterStack().size(), 2u);
    EXPECT_EQ(manager->CurrentPresenter().Value().get(), &screen);
}

TEST_F(OverlayManagerTest, CloseAllPopupsClosesOnlyThoseShownWithoutAResult) {
    const auto plain = std::make_shared<FakePlainPopup>();
    const auto withResult = std::make_shared<FakeResultPopup>();
    const auto plainHandle = overlay.Show(plain);
    const auto resultHandle = overlay.Show<PopupResult>(withResult);
    // The choice goes by how a popup was shown: Show without a result type is closed, Show with
    // PopupResult stays, so one popup remains open.
    overlay.CloseAllPopups();
    EXPECT_TRUE(plainHandle->IsCompleted());
    EXPECT_FALSE(resultHandle->IsCompleted());
    EXPECT_EQ(overlay.OpenPopupCount(), 1u);
}

TEST_F(OverlayManagerTest, ShowingAnOpenPopupAgainBuildsNothingMore) {
    const auto popup = std::make_shared<FakeResultPopup>();
    const auto first = overlay.Show<PopupResult>(popup);
    const auto again = overlay.Show<PopupResult>(popup);
    EXPECT_EQ(first, again);
    EXPECT_EQ(views.size(), 1u);
    manager->Back();
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_EQ(manager->PresenterStack().size(), 2u);  // only one override was registered
}

TEST_F(OverlayManagerTest, MessagePopupIsMadeOnceAndReused) {
    overlay.ShowMessage("No connection");
    ASSERT_EQ(overlay.OpenPopupCount(), 1u);
    // Closes the first message and destroys its view. The second ShowMessage reuses the popup
    // object but builds a new view, hence one popup made and one view listed.
    manager->Back();
    overlay.ShowMessage("Try again");
    EXPECT_EQ(messagePopupsMade, 1);
    EXPECT_EQ(overlay.OpenPopupCount(), 1u);
    EXPECT_EQ(views.size(), 1u);
}

TEST_F(OverlayManagerTest, AFailedBuildListsNothingAndAddsNoOverride) {
    // Replaces the whole environment, so the fixture's lambdas are gone for this test and the
    // throw must leave Show before the popup is listed.
    overlay.SetEnvironment(
        {.buildView = [](const ViewModelPtr&) -> QObject* { throw std::invalid_argument("no mapping"); }});
    const auto popup = std::make_shared<FakeResultPopup>();
    EXPECT_THROW((void)overlay.Show<PopupResult>(popup), std::invalid_argument);
    EXPECT_EQ(overlay.OpenPopupCount(), 0u);
    EXPECT_FALSE(manager->HasBackNavigationOverrides());
}

}  // namespace
}  // namespace varnholm

namespace varnholm {

// Tests the call inside a concept, where an ill-formed call gives false instead of a compile
// error.
template <class VM>
concept CanShowWithoutResult = requires(OverlayManager& host, std::shared_ptr<VM> popup) {
    host.Show(popup);
};

// A popup that has a result cannot be shown through the result-less Show.
static_assert(!CanShowWithoutResult<testing::FakeResultPopup>);
// Guards the check above, which would also pass if the concept were false for every type.
static_assert(CanShowWithoutResult<testing::FakePlainPopup>);

}  // namespace varnholm
