#include "platform/rx/Subject.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/tween/ValueTween.h"
#include "shell/util/AsyncUtils.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

TEST(AsyncUtilsTest, TweenHandleCompletesWithTheTweenOnly) {
    double value = 0;
    auto animation =
        tween::To<double>([&] { return value; }, [&](const double& v) { value = v; }, 1.0, tween::Seconds(0.25));
    const auto handle = AsyncUtils::AsAsync<int>(animation, 7);
    EXPECT_FALSE(handle->IsCompleted());
    animation->Complete();
    EXPECT_TRUE(handle->IsCompleted());
    EXPECT_EQ(handle->Result(), 7);
}

TEST(AsyncUtilsTest, TransitionHandleCompletesWhenTheStreamDoes) {
    rx::Subject<TransitionArgs> progress;
    const auto handle = AsyncUtils::AsAsync(progress.AsObservable());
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
    double lowest = 1;
    QObject::connect(group, &scene::CanvasGroup::changed, [&] { lowest = std::min(lowest, group->Alpha()); });
    const auto handle = CanvasGroupExtensions::FadeIn(group, 0.2);
    EXPECT_TRUE(handle->IsCompleted());  // no tween manager here: the end state at once
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(group->Alpha(), 1);
    object->Destroy();
}

}  // namespace
}  // namespace varnholm
