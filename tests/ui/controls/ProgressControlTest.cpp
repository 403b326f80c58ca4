/*
 * Drives a built progress control through its loading states and checks which part shows, which
 * size it asks for and whether its spinner turns. All changes go through the view model, and the
 * control is only read, apart from the tap on the retry button. The second test covers the choice
 * between a literal text and a keyed one, and which retry action runs.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/progress/ProgressControl.h"
#include "ui/progress/ProgressControlVM.h"
#include "ui/styles/ProgressStyle.h"

#include "platform/layout/LayoutElement.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {
namespace {

class ProgressControlTest : public testing::ControlKitFixture {
protected:
    ProgressControlTest() : ControlKitFixture(QStringLiteral(":/pictures/")) {}

    // Gives the width as x and the height as y. The control must carry a LayoutElement.
    static QPointF PreferredSize(scene::SceneObject* control) {
        auto* element = control->GetComponent<layout::LayoutElement>();
        return {element->PreferredWidth(), element->PreferredHeight()};
    }
};

TEST_F(ProgressControlTest, EachStateShowsItsPartAtItsSize) {
    ProgressStyle style;
    auto vm = std::make_shared<ProgressControlVM>(style);
    scene::SceneObject* control = Build(vm);
    auto* progress = control->GetComponent<ProgressControl>();
    // A style left as it was gives an invisible, idle control.
    EXPECT_FALSE(control->IsSelfActive());

    // Both are needed for the control to show: it must be visible and in a state other than Idle.
    vm->IsVisible().SetValue(true);
    vm->LoadingState.SetValue(ProgressLoadingState::Loading);
    harness_.Settle();
    EXPECT_TRUE(control->IsSelfActive());
    EXPECT_EQ(PreferredSize(control), QPointF(120, 120));
    EXPECT_TRUE(progress->SpinnerIsPlaying());
    // Remembered so that the test asks only whether the angle changed, not how fast the spinner
    // turns. The clock moves on half a second and one frame applies it.
    const double turned = control->Find(u"Loading/Spinner")->LocalRotation();
    harness_.Clock().Advance(std::chrono::milliseconds(500));
    harness_.RunFrames(1);
    EXPECT_NE(control->Find(u"Loading/Spinner")->LocalRotation(), turned);

    vm->LoadingState.SetValue(ProgressLoadingState::Error);
    harness_.Settle();
    // The preferred size belongs to the state: 120 by 120 while loading, 343 by 140 for the error
    // with its text and button.
    EXPECT_EQ(PreferredSize(control), QPointF(343, 140));
    EXPECT_FALSE(progress->SpinnerIsPlaying());
    EXPECT_FALSE(control->Find(u"Loading")->IsSelfActive());
    EXPECT_TRUE(control->Find(u"Error")->IsSelfActive());
    EXPECT_NE(harness_.FindVisibleText(QStringLiteral("Try again")), nullptr);

    vm->LoadingState.SetValue(ProgressLoadingState::Loading);
    harness_.Settle();
    EXPECT_TRUE(progress->SpinnerIsPlaying());

    // Loading but out of sight, it does not turn; back in sight, it turns again.
    vm->IsVisible().SetValue(false);
    // There is no Settle before this check, so hiding has to stop the spinner at once.
    EXPECT_FALSE(progress->SpinnerIsPlaying());
    // The number Settle returns must stay under 400: with the spinner stopped, the hidden control
    // lets the scene come to rest.
    EXPECT_LT(harness_.Settle(), 400);
    vm->IsVisible().SetValue(true);
    EXPECT_TRUE(progress->SpinnerIsPlaying());

    // IsVisible is still true here; Idle alone hides the control.
    vm->LoadingState.SetValue(ProgressLoadingState::Idle);
    harness_.Settle();
    EXPECT_FALSE(control->IsSelfActive());
    EXPECT_FALSE(progress->SpinnerIsPlaying());
}

TEST_F(ProgressControlTest, ALiteralTextWinsOverItsKeyAndRetryRunsTheLatestAction) {
    // Nothing sets IsVisible in this test, yet the retry button can be tapped: a view model made
    // without a style starts visible.
    auto vm = std::make_shared<ProgressControlVM>();
    vm->LoadingTextKey.SetValue(QStringLiteral("ProgressControl.Loading"));
    vm->LoadingText.SetValue(QStringLiteral("Haetaan lentoja"));
    vm->LoadingState.SetValue(ProgressLoadingState::Loading);
    scene::SceneObject* control = Build(vm);
    auto* text = control->Find(u"Loading/LoadingText")->GetComponent<widgets::TextElement>();
    EXPECT_EQ(text->Text(), QStringLiteral("Haetaan lentoja"));
    // No value and an empty value differ. Without a literal the key's text returns, while an empty
    // string is still a literal and wins.
    vm->LoadingText.SetValue(std::nullopt);
    harness_.Settle();
    EXPECT_EQ(text->Text(), QString::fromUtf8("Loading…"));
    // An empty literal hides the key's text.
    vm->LoadingText.SetValue(QString());
    harness_.Settle();
    EXPECT_EQ(text->Text(), QString());

    int first = 0;
    int second = 0;
    // Functions cannot be compared for equality, so the new action is announced without asking
    // whether it differs.
    vm->RetryClickAction.SetValueAndForceNotify([&] { ++first; });
    vm->RetryClickAction.SetValueAndForceNotify([&] { ++second; });
    vm->LoadingState.SetValue(ProgressLoadingState::Error);
    harness_.Settle();
    ASSERT_TRUE(harness_.TapText(QStringLiteral("Try again")));
    // The second action replaces the first instead of joining it.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace varnholm
