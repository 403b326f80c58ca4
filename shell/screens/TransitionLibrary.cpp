/*
 * Builds the stock transitions from tweens on a canvas group's alpha or an object's scale. The
 * animated ones go through Run, which ties a tween to a subject and starts it, so a subscriber
 * sees progress only from the moment it joins. Ways in hand the group back to input when they
 * finish; ways out take it away before they start.
 */
#include "shell/screens/TransitionLibrary.h"

#include "platform/scene/ScenePtr.h"
#include "platform/tween/ValueTween.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/AsyncUtils.h"
#include "shell/util/RunningTweens.h"

namespace varnholm::TransitionLibrary {
namespace {

double Now() {
    const auto manager = ViewManager::Instance();
    return manager ? manager->GameTime() : 0.0;
}

/// Runs `tween` as a transition: progress on every step, completion at the end.
TransitionPtr Run(std::shared_ptr<tween::Tween> animation, std::function<void()> onFinished) {
    auto transition = std::make_shared<Transition>();
    transition->Tween = animation;
    auto args = std::make_shared<TransitionArgs>();
    // Starting at game time 12, the deadline is 12.25.
    args->SetFinishedTime(Now() + kDuration);
    // The tween keeps this callback, so a strong reference to itself would keep it alive for good.
    const std::weak_ptr<tween::Tween> weakTween = animation;
    animation->OnUpdate([subject = transition->Subject, args, weakTween] {
        if (const auto running = weakTween.lock()) {
            args->progress = running->ElapsedPercentage();
        }
        subject->OnNext(*args);
    });
    animation->OnComplete([subject = transition->Subject, args, onFinished = std::move(onFinished)] {
        // The last update may fall short of 1, so the end value is set here. onFinished runs
        // before publishing, so subscribers to the end find the group already interactable.
        args->progress = 1;
        if (onFinished) {
            onFinished();
        }
        subject->OnNext(*args);
        subject->OnCompleted();
    });
    // Played last, with both callbacks attached, so that no step or completion is missed.
    transition->playing = PlayOrFinish(animation);
    return transition;
}

// Reads only x but writes both axes, so a non-uniform scale becomes uniform at the first step.
// Once the object is gone, reads give 0 and writes do nothing.
std::shared_ptr<tween::Tween> ScaleTo(scene::SceneObject* root, double end) {
    const scene::ScenePtr<scene::SceneObject> target(root);
    return tween::To<double>([target] { return target ? target->LocalScale().x() : 0.0; },
                             [target](const double& scale) {
                                 if (target) {
                                     target->SetLocalScale({scale, scale});
                                 }
                             },
                             end, tween::Seconds(kDuration));
}

std::function<void()> MakeInteractable(scene::CanvasGroup* group) {
    return [target = scene::ScenePtr<scene::CanvasGroup>(group)] {
        if (target) {
            target->SetInteractable(true);
        }
    };
}

}  // namespace

// Nothing runs until someone subscribes; each subscriber gets its own finish time, a single step
// at 1 and completion.
rx::Observable<TransitionArgs> ImmediateTransition() {
    return rx::Observable<TransitionArgs>::Create([](rx::Emitter<TransitionArgs> emitter) {
        TransitionArgs args;
        args.SetFinishedTime(Now());
        args.progress = 1;
        emitter.OnNext(args);
        emitter.OnCompleted();
        return rx::Disposable();
    });
}

TransitionPtr FadeInTransition(scene::CanvasGroup* canvasGroup) {
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
    }
    return Run(CanvasGroupExtensions::AlphaTo(canvasGroup, 1, kDuration), MakeInteractable(canvasGroup));
}

TransitionPtr FadeOutTransition(scene::CanvasGroup* canvasGroup) {
    if (canvasGroup) {
        canvasGroup->SetInteractable(false);
    }
    return Run(CanvasGroupExtensions::AlphaTo(canvasGroup, 0, kDuration), {});
}

// Grows from the object's present scale, so the caller sets a smaller one first if growth is to be
// seen.
TransitionPtr ScaleInTransition(scene::SceneObject* root, scene::CanvasGroup* canvasGroup) {
    return Run(ScaleTo(root, 1), MakeInteractable(canvasGroup));
}

TransitionPtr ScaleOutTransition(scene::SceneObject* root, scene::CanvasGroup* canvasGroup) {
    if (canvasGroup) {
        canvasGroup->SetInteractable(false);
    }
    return Run(ScaleTo(root, 0), {});
}

}  // namespace varnholm::TransitionLibrary
