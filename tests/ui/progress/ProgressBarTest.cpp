#include "tests/ui/support/ControlKitFixture.h"
#include "ui/progress/ProgressBar.h"

#include "platform/widgets/Picture.h"

namespace varnholm {
namespace {

class ProgressBarTest : public testing::ControlKitFixture {
protected:
    ProgressBarTest() : ControlKitFixture(QStringLiteral(":/pictures/")) {}

    /// The bar under `parent`, which a screen may lay out only after the bar was built.
    scene::SceneObject* Make(scene::SceneObject* parent) {
        scene::SceneObject* bar =
            harness_.GetScene().GetTemplates().Instantiate(QStringLiteral("controls/ProgressBar"), parent);
        harness_.Settle();
        return bar;
    }
};

TEST_F(ProgressBarTest, AStopHoldsTheSlideAndAStartAfterAnErrorSlidesAgain) {
    scene::SceneObject* bar = Make(harness_.Root());
    ASSERT_NE(bar, nullptr);
    auto* progress = bar->GetComponent<ProgressBar>();
    auto* track = bar->GetComponent<widgets::Picture>();
    scene::SceneObject* slider = bar->Find(u"Slider");
    EXPECT_FALSE(slider->IsSelfActive());

    progress->StartIndeterminateProgress();
    harness_.RunFrames(10);
    EXPECT_TRUE(slider->IsSelfActive());
    const double moved = slider->AnchoredPosition().x();
    EXPECT_GT(moved, -slider->Size().x());
    EXPECT_EQ(track->Tint(), ProgressBar::NormalColor);

    // Stopped, it waits where it was; started again, it goes on from there.
    progress->StopIndeterminateProgress();
    harness_.RunFrames(5);
    EXPECT_FALSE(slider->IsSelfActive());
    EXPECT_EQ(slider->AnchoredPosition().x(), moved);
    progress->StartIndeterminateProgress();
    harness_.RunFrames(1);
    EXPECT_TRUE(slider->IsSelfActive());
    EXPECT_GT(slider->AnchoredPosition().x(), moved);

    progress->SetErrorStatus();
    harness_.RunFrames(10);
    EXPECT_FALSE(slider->IsSelfActive());
    EXPECT_TRUE(progress->IsAnimating());
    EXPECT_EQ(track->Tint(), ProgressBar::ErrorColor);

    // A retry that starts it again shows the slide at once, though the bar never stopped.
    progress->StartIndeterminateProgress();
    harness_.RunFrames(10);
    EXPECT_TRUE(slider->IsSelfActive());
    EXPECT_EQ(track->Tint(), ProgressBar::NormalColor);
}

TEST_F(ProgressBarTest, ABarLaidOutAfterItWasBuiltSlidesAcrossItsWholeWidth) {
    scene::SceneObject* holder = harness_.NewObject(QStringLiteral("Holder"));
    holder->SetAnchors({0, 1}, {0, 1});
    holder->SetPivot({0, 1});
    holder->SetSizeDelta({0, 4});
    scene::SceneObject* bar = Make(holder);
    ASSERT_NE(bar, nullptr);
    holder->SetSizeDelta({300, 4});
    harness_.Settle();

    bar->GetComponent<ProgressBar>()->StartIndeterminateProgress();
    harness_.RunFrames(19);  // nearly one whole slide
    EXPECT_GT(bar->Find(u"Slider")->AnchoredPosition().x(), 200);
}

}  // namespace
}  // namespace varnholm
