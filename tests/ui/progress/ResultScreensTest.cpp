#include "tests/ui/support/ControlKitFixture.h"
#include "ui/progress/FailPresenter.h"
#include "ui/progress/ProgressPresenter.h"
#include "ui/progress/SuccessPresenter.h"

#include <chrono>

namespace varnholm {
namespace {

class ResultScreensTest : public testing::ControlKitFixture {
protected:
    /// Runs frames until `seconds` more have passed on the test clock.
    void Advance(double seconds) {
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

TEST_F(ResultScreensTest, BackDuringTheRevealRunsTheCallbackOnceAndHoldsTheScreen) {
    auto* success = Screen<SuccessPresenter>(QStringLiteral("screens/SuccessPresenter"));
    int calls = 0;
    success->Callback = [&] { ++calls; };
    auto transition = success->TransitionIn().Subscribe([](const TransitionArgs&) {});
    Advance(0.5);
    ASSERT_TRUE(success->IsRevealing());
    EXPECT_TRUE(success->OverrideBack(false));
    EXPECT_EQ(calls, 1);
    Advance(6);
    EXPECT_EQ(calls, 1);  // the timer armed after the reveal finds nothing to run
    EXPECT_FALSE(success->OverrideBack(true));

    // A new showing starts with the default duration and no old callback.
    success->Duration = 10;
    auto out = success->TransitionOut().Subscribe([](const TransitionArgs&) {});
    EXPECT_EQ(success->Duration, SuccessPresenter::kDefaultDuration);
    EXPECT_FALSE(success->HasPendingCallback());
}

TEST_F(ResultScreensTest, FailureWaitsForCloseOrReturnsByItself) {
    auto* fail = Screen<FailPresenter>(QStringLiteral("screens/FailPresenter"));
    ASSERT_NE(fail, nullptr);
    int calls = 0;
    fail->Callback = [&] { ++calls; };
    auto transition = fail->TransitionIn().Subscribe([](const TransitionArgs&) {});
    EXPECT_FALSE(fail->CloseButtonVM()->IsVisible().Value());
    Advance(1.6);
    ASSERT_TRUE(fail->CloseButtonVM()->IsVisible().Value());
    scene::SceneObject* close = fail->Object()->Find(u"CloseButton");
    harness_.Tap(*close);
    harness_.Tap(*close);
    EXPECT_EQ(calls, 1);

    fail->Callback = [&] { ++calls; };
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
    EXPECT_TRUE(progress->OverrideBack(false));
    EXPECT_FALSE(progress->OverrideBack(true));
    progress->Hide();
    EXPECT_FALSE(progress->IsSpinning());
}

}  // namespace
}  // namespace varnholm
