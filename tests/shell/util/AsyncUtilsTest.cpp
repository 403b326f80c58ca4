/*
 * Checks the adapters that turn tweens, progress streams and canvas fades into async handles. With
 * a TweenManager placed in a ManagerRegistry, played animations advance with the frames the
 * harness runs; without one they go straight to their end state and the handle is complete on
 * return. A played animation is tied to a CompositeDisposable, and disposing that stops the
 * animation without completing its handle.
 */
#include "platform/rx/Subject.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/LoopFrameSource.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "shell/util/AsyncUtils.h"
#include "shell/util/ManagerRegistry.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

TEST(AsyncUtilsTest, TweenHandleCompletesWithTheTweenOnly) {
    double value = 0;
    auto animation =
        tween::To<double>([&] { return value; }, [&](const double& v) { value = v; }, 1.0, tween::Seconds(0.25));
    // The 7 is the result the handle carries once the tween ends; it is unrelated to the animated
    // value.
    const auto handle = AsyncUtils::AsAsync<int>(animation, 7);
    EXPECT_FALSE(handle->IsCompleted());
    animation->Complete();
    EXPECT_TRUE(handle->IsCompleted());
    EXPECT_EQ(handle->Result(), 7);
}

TEST(AsyncUtilsTest, TransitionHandleCompletesWhenTheStreamDoes) {
    rx::Subject<TransitionArgs> progress;
    const auto handle = AsyncUtils::AsAsync(progress.AsObservable());
    // A progress value alone must not complete the handle; only the end of the stream does.
    progress.OnNext(TransitionArgs{});
    EXPECT_FALSE(handle->IsCompleted());
    progress.OnCompleted();
    EXPECT_TRUE(handle->IsCompleted());
}

TEST(AsyncUtilsTest, FadeInStartsFromTransparentEvenWhenOpaque) {
    testing::SceneHarness harness;
    scene::SceneObject* object = harness.NewObject("Faded");
    auto* group = object->AddComponent<scene::CanvasGroup>();
    group->SetAlpha(1);
    // Alpha is 1 both before and after the fade, so the lowest value seen on the way is the only
    // proof that it restarted from 0.
    double lowest = 1;
    QObject::connect(group, &scene::CanvasGroup::changed, [&] { lowest = std::min(lowest, group->Alpha()); });
    const auto handle = CanvasGroupExtensions::FadeIn(group, 0.2);
    EXPECT_TRUE(handle->IsCompleted());  // no tween manager here: the end state at once
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(group->Alpha(), 1);
    object->Destroy();
}

TEST(AsyncUtilsTest, PlayedAnimationsKeepTheirOwnEndAndStopWithTheirOwner) {
    testing::SceneHarness harness;
    scene::LoopFrameSource frames{harness.GetScene().Frames()};
    ManagerRegistry registry(harness.Clock());
    // Placing the manager is what makes the animations below run over frames instead of jumping to
    // their ends.
    registry.Place(std::make_shared<tween::TweenManager>(harness.Clock(), frames));
    for (const bool fast : {false, true}) {
        double finished = 0;
        double stopped = 0;
        bool ownEnd = false;
        auto toEnd = tween::To<double>([&] { return finished; }, [&](const double& v) { finished = v; }, 1.0,
                                       tween::Seconds(0.25));
        // Set before playing, to show that Play adds its own completion without replacing this
        // one.
        toEnd->OnComplete([&ownEnd] { ownEnd = true; });
        auto cut = tween::To<double>([&] { return stopped; }, [&](const double& v) { stopped = v; }, 1.0,
                                     tween::Seconds(0.25));
        rx::CompositeDisposable keeps;
        rx::CompositeDisposable drops;
        const auto play = fast ? AsyncUtils::PlayAt60FPS : AsyncUtils::Play;
        const auto done = play(toEnd, keeps);
        const auto dropped = play(cut, drops);
        // Few enough frames to leave both 0.25 second tweens unfinished, so that the dispose below
        // interrupts a running animation.
        harness.RunFrames(3);
        drops.Dispose();
        const double stoppedAt = stopped;
        // Long enough for the first tween to finish, while the disposed one must keep exactly the
        // value it had.
        harness.RunFrames(30);
        EXPECT_TRUE(done->IsCompleted()) << fast;
        EXPECT_TRUE(ownEnd) << "the animation's own completion still runs";
        EXPECT_EQ(finished, 1.0);
        EXPECT_FALSE(dropped->IsCompleted()) << fast;
        EXPECT_LT(stopped, 1.0);
        EXPECT_EQ(stopped, stoppedAt) << "a disposed owner stops its animation where it is";
    }
}

TEST(AsyncUtilsTest, WithoutATweenPlayerTheEndStateShowsAtOnce) {
    double value = 0;
    auto animation =
        tween::To<double>([&] { return value; }, [&](const double& v) { value = v; }, 1.0, tween::Seconds(0.25));
    rx::CompositeDisposable owner;
    const auto handle = AsyncUtils::Play(animation, owner);
    EXPECT_TRUE(handle->IsCompleted());
    EXPECT_EQ(value, 1.0);
}

}  // namespace
}  // namespace varnholm
