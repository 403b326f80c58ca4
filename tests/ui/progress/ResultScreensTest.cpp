/*
 * Steps the success, failure and progress screens along the test clock and checks when their
 * callbacks run and what Back does meanwhile. TransitionIn starts a reveal; after it the success
 * screen waits for its duration, and the failure screen waits for its close button or returns by
 * itself. A callback runs at most once per showing. OverrideBack returns true when the screen
 * holds Back for itself and false when navigation may go on. One test puts the screens on the view
 * manager's stack to check where Back leads.
 */
#include "tests/shell/navigation/FakePresenter.h"
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/progress/FailPresenter.h"
#include "ui/progress/ProgressPresenter.h"
#include "ui/progress/SuccessPresenter.h"

#include <chrono>

namespace varnholm {
namespace {

using testing::FakePresenter;

class ResultScreensTest : public testing::ControlKitFixture {
protected:
    /// Runs frames until `seconds` more have passed on the test clock.
    void Advance(double seconds) {
        // Converts to whole milliseconds, so 1.6 becomes 1600. The loop ends only because running
        // a frame moves the clock, and its last frame may overshoot the target slightly.
        const auto until = harness_.Clock().Elapsed() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
        while (harness_.Clock().Elapsed() < until) {
            harness_.RunFrames(1);
        }
    }

    template <class T>
    T* Screen(const QString& path) {
        scene::SceneObject* object = Instantiate(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

TEST_F(ResultScreensTest, SuccessRunsItsCallbackOnceAfterRevealAndDuration) {
    auto* success = Screen<SuccessPresenter>(QStringLiteral("screens/SuccessPresenter"));
    ASSERT_NE(success, nullptr);
    int calls = 0;
    success->SetTitleTextKey(QStringLiteral("Generic.Success.Title"));
    success->Callback = [&] { ++calls; };
    auto transition = success->TransitionIn().Subscribe([](const TransitionArgs&) {});
    // The steps add up: at 1.4 s the reveal still runs, at 4.4 s the callback is still waiting,
    // and at 4.7 s it has run.
    Advance(1.4);
    EXPECT_TRUE(success->IsRevealing());
    Advance(3.0);
    EXPECT_EQ(calls, 0);
    Advance(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(success->OverrideBack(false));  // nothing left to run: Back falls through
    Advance(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(ResultScreensTest, BackDuringTheRevealDropsTheCallbackAndBackAfterItRunsItOnce) {
    auto* success = Screen<SuccessPresenter>(QStringLiteral("screens/SuccessPresenter"));
    int calls = 0;
    success->Callback = [&] { ++calls; };
    auto transition = success->TransitionIn().Subscribe([](const TransitionArgs&) {});
    // Half a second lies well inside the reveal, where Back is let through and the callback is
    // dropped.
    Advance(0.5);
    ASSERT_TRUE(success->IsRevealing());
    EXPECT_FALSE(success->OverrideBack(false)) << "the navigation manager goes back";
    EXPECT_FALSE(success->HasPendingCallback());
    Advance(6);
    EXPECT_EQ(calls, 0) << "the end of the reveal finds nothing to arm";

    // Shown again with a callback: after the reveal Back runs it at once and holds the screen.
    success->Callback = [&] { ++calls; };
    auto again = success->TransitionIn().Subscribe([](const TransitionArgs&) {});
    // By 1.6 s the reveal is over and the callback is waiting, so Back runs it early and is held.
    Advance(1.6);
    EXPECT_TRUE(success->OverrideBack(false));
    EXPECT_EQ(calls, 1);
    // This reaches 5.6 s, past the time the callback would have run by itself, and shows that the
    // early run cancelled the timed one.
    Advance(4);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(success->OverrideBack(true));

    // A new showing starts with the default duration and no old callback.
    success->Duration = 10;
    // TransitionOut resets the screen at once: the duration of 10 goes back to the default and no
    // callback is left.
    auto out = success->TransitionOut().Subscribe([](const TransitionArgs&) {});
    EXPECT_EQ(success->Duration, SuccessPresenter::kDefaultDuration);
    EXPECT_FALSE(success->HasPendingCallback());
}

/// The flow's own steps: the progress screen over a form, taken away, then the success screen. Back
/// during the reveal reaches the form, not the finished spinner that would swallow every Back.
TEST_F(ResultScreensTest, TheProgressScreenTakenAwayLeavesTheStackSoBackReachesTheForm) {
    FakePresenter form(QStringLiteral("Form"));
    viewManager_->AddPresenter(&form, true, false);
    auto* progress = Screen<ProgressPresenter>(QStringLiteral("screens/ProgressPresenter"));
    auto* success = Screen<SuccessPresenter>(QStringLiteral("screens/SuccessPresenter"));
    int calls = 0;
    viewManager_->AddTopPresenter(progress, false);
    ASSERT_EQ(viewManager_->TopPresenterOnStack(), progress);
    // The progress screen removes itself from the stack as soon as its transition out starts; no
    // frame has run before the check.
    auto out = progress->TransitionOut().Subscribe([](const TransitionArgs&) {});
    EXPECT_EQ(viewManager_->TopPresenterOnStack(), &form);
    success->Callback = [&] { ++calls; };
    viewManager_->AddTopPresenter(success, false);
    // Keeps the success screen inside its reveal, so Back passes through it to the form and its
    // callback is dropped.
    Advance(0.5);
    viewManager_->Back();
    EXPECT_EQ(viewManager_->TopPresenterOnStack(), &form);
    EXPECT_TRUE(form.visible);
    EXPECT_FALSE(progress->IsSpinning());
    Advance(6);
    EXPECT_EQ(calls, 0);

    // Taken away by the navigation manager itself, it leaves the stack once, with what lies below intact.
    viewManager_->AddTopPresenter(progress, false);
    // Forced, because the progress screen holds an ordinary Back. If it were taken off the stack
    // twice, the form below would go too and the size would not be 1.
    viewManager_->Back(true);
    EXPECT_EQ(viewManager_->TopPresenterOnStack(), &form);
    EXPECT_EQ(viewManager_->PresenterStack().size(), 1U);
}

TEST_F(ResultScreensTest, FailureWaitsForCloseOrReturnsByItself) {
    auto* fail = Screen<FailPresenter>(QStringLiteral("screens/FailPresenter"));
    ASSERT_NE(fail, nullptr);
    int calls = 0;
    fail->Callback = [&] { ++calls; };
    auto transition = fail->TransitionIn().Subscribe([](const TransitionArgs&) {});
    EXPECT_FALSE(fail->CloseButtonVM()->IsVisible().Value());
    // The close button stays hidden during the reveal and is shown once it ends.
    Advance(1.6);
    ASSERT_TRUE(fail->CloseButtonVM()->IsVisible().Value());
    scene::SceneObject* close = fail->Object()->Find(u"CloseButton");
    harness_.Tap(*close);
    // The first tap used up the callback, so the second one finds nothing to run.
    harness_.Tap(*close);
    EXPECT_EQ(calls, 1);

    fail->Callback = [&] { ++calls; };
    // Without a close button the screen returns by itself: not yet at 1.6 + 2.6 = 4.2 s, but done
    // by 4.7 s.
    fail->ShouldShowCloseButton = false;
    auto again = fail->TransitionIn().Subscribe([](const TransitionArgs&) {});
    Advance(1.6);
    EXPECT_FALSE(fail->CloseButtonVM()->IsVisible().Value());
    Advance(2.6);
    EXPECT_EQ(calls, 1);
    Advance(0.5);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(fail->OverrideBack(true));
}

TEST_F(ResultScreensTest, ProgressSpinsAndHoldsBackUnlessForced) {
    auto* progress = Screen<ProgressPresenter>(QStringLiteral("screens/ProgressPresenter"));
    ASSERT_NE(progress, nullptr);
    auto transition = progress->TransitionIn().Subscribe([](const TransitionArgs&) {});
    EXPECT_TRUE(progress->IsSpinning());
    Advance(0.6);
    EXPECT_NE(progress->Object()->Find(u"GraphicsPivot")->LocalRotation(), 0);
    // The progress screen swallows an ordinary Back while it works and gives way only to a forced
    // one.
    EXPECT_TRUE(progress->OverrideBack(false));
    EXPECT_FALSE(progress->OverrideBack(true));
    progress->Hide();
    EXPECT_FALSE(progress->IsSpinning());
}

}  // namespace
}  // namespace varnholm
