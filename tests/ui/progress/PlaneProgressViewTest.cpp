/*
 * Runs the plane progress view's fade in and fade out, following each through its transition
 * stream, the canvas group and the object's active flag.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/progress/PlaneProgressView.h"

#include "platform/scene/CanvasGroup.h"

namespace varnholm {
namespace {

class PlaneProgressViewTest : public testing::ControlKitFixture {};

TEST_F(PlaneProgressViewTest, TheViewFadesInTakesTapsAndFadesOutHidden) {
    scene::SceneObject* object = harness_.NewObject(QStringLiteral("Plane"));
    auto* group = object->AddComponent<scene::CanvasGroup>();
    auto* view = object->AddComponent<PlaneProgressView>();
    // Starts inactive, so that only TransitionIn can have made the object active.
    object->SetActive(false);
    harness_.Settle();

    double progress = 0;
    bool done = false;
    rx::Disposable in = view->TransitionIn().Subscribe([&](const TransitionArgs& args) { progress = args.progress; },
                                                       [](rx::Error) {}, [&] { done = true; });
    EXPECT_TRUE(object->IsSelfActive());
    // Five frames end inside the fade: progress has left 0 and alpha is still below 1.
    harness_.RunFrames(5);
    EXPECT_GT(progress, 0);
    EXPECT_LT(group->Alpha(), 1);
    harness_.Settle();
    EXPECT_TRUE(done);
    EXPECT_DOUBLE_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->IsInteractable());

    // Still true from the fade in, so it is cleared to let the second completion show.
    done = false;
    rx::Disposable out =
        view->TransitionOut().Subscribe([](const TransitionArgs&) {}, [](rx::Error) {}, [&] { done = true; });
    // Taps are refused as soon as the fade out starts, while the object goes inactive only at its
    // end.
    EXPECT_FALSE(group->IsInteractable());
    harness_.Settle();
    EXPECT_TRUE(done);
    EXPECT_FALSE(object->IsSelfActive());
}

}  // namespace
}  // namespace varnholm
