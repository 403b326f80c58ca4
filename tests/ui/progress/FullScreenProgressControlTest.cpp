/*
 * Drives the full-screen progress overlay through its view model's state and visibility, and reads
 * the effect from the control and its scene objects. Success stops the spinner and swaps the
 * containers at once, then uncovers the icon over time as the fill of its mask falls from 1 to 0.
 * Time comes from the test clock, so a moment inside the reveal is reached by advancing it and
 * running a frame. The text and mask helpers read view_, which a test must set from Build first.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/progress/FullScreenProgressControl.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {
namespace {

class FullScreenProgressControlTest : public testing::ControlKitFixture {
protected:
    widgets::TextElement* Text(QStringView container, QStringView part) const {
        return view_->Find(container)->Find(part)->GetComponent<widgets::TextElement>();
    }
    widgets::Picture* MaskOf(QStringView container) const {
        // The mask is the last picture of the icon: the one drawn over it.
        return view_->Find(container)->Find(u"Icon")->GetComponentsInChildren<widgets::Picture>(true).back();
    }

    scene::SceneObject* view_ = nullptr;
};

TEST_F(FullScreenProgressControlTest, SpinsThenRevealsTheResultOnceAndStartsAfreshAfterProgress) {
    auto vm = std::make_shared<FullScreenProgressVM>();
    vm->ProgressTextKey.SetValue(QStringLiteral("Generic.Button.Retry"));
    vm->SuccessHeaderTextKey.SetValue(QStringLiteral("Generic.Button.Done"));
    vm->SuccessHeaderText.SetValue(QStringLiteral("Payment received"));
    view_ = Build(vm);
    auto* control = view_->GetComponent<FullScreenProgressControl>();
    EXPECT_TRUE(control->IsSpinning());
    EXPECT_EQ(Text(u"Progress", u"Text")->Text(), QStringLiteral("Try again"));
    EXPECT_EQ(Text(u"Success", u"Header")->Text(), QStringLiteral("Payment received"));  // the literal wins

    vm->State.SetValue(FullScreenProgressVM::ProgressState::Success);
    EXPECT_FALSE(control->IsSpinning());
    EXPECT_TRUE(view_->Find(u"Success")->IsSelfActive());
    EXPECT_FALSE(view_->Find(u"Progress")->IsSelfActive());
    // 800 ms falls inside the reveal, and the frame that follows applies the new time to the mask.
    harness_.Clock().Advance(std::chrono::milliseconds(800));
    harness_.RunFrames(1);
    const double halfway = MaskOf(u"Success")->FillAmount();
    EXPECT_GT(halfway, 0.0);
    EXPECT_LT(halfway, 1.0);
    vm->State.SetValue(FullScreenProgressVM::ProgressState::Success);  // the same state plays nothing new
    harness_.RunFrames(1);
    // A replay would cover the icon again and lift the fill above the halfway value.
    EXPECT_LE(MaskOf(u"Success")->FillAmount(), halfway);
    harness_.Clock().Advance(std::chrono::seconds(2));
    harness_.Settle();
    EXPECT_DOUBLE_EQ(MaskOf(u"Success")->FillAmount(), 0);
    EXPECT_FALSE(control->IsRevealing());

    // Going back to Progress rewinds the success part at once: the mask is full and the header
    // transparent, so the next success starts covered.
    vm->State.SetValue(FullScreenProgressVM::ProgressState::Progress);
    EXPECT_TRUE(control->IsSpinning());
    EXPECT_DOUBLE_EQ(MaskOf(u"Success")->FillAmount(), 1);
    EXPECT_DOUBLE_EQ(Text(u"Success", u"Header")->Color().alphaF(), 0);

    // Hidden, it stops spinning, so the screen under it comes to rest; shown again, it spins.
    vm->IsVisible.SetValue(false);
    EXPECT_FALSE(view_->IsSelfActive());
    EXPECT_FALSE(control->IsSpinning());
    // A spinner still turning would keep the scene from coming to rest, which the bound on
    // Settle's result would catch.
    EXPECT_LT(harness_.Settle(), 400);
    vm->IsVisible.SetValue(true);
    EXPECT_TRUE(control->IsSpinning());
}

TEST_F(FullScreenProgressControlTest, AnOverlayBuiltHiddenDoesNotSpinUntilItShows) {
    auto vm = std::make_shared<FullScreenProgressVM>();
    vm->IsVisible.SetValue(false);
    view_ = Build(vm);
    auto* control = view_->GetComponent<FullScreenProgressControl>();
    EXPECT_FALSE(control->IsSpinning());
    // Built hidden, the overlay must not even register for frames, which is stricter than not
    // spinning.
    EXPECT_FALSE(harness_.GetScene().Frames().HasFrameCallbacks());
    vm->IsVisible.SetValue(true);
    EXPECT_TRUE(control->IsSpinning());
}

}  // namespace
}  // namespace varnholm
