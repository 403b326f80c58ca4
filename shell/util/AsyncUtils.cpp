/*
 * Turns tweens and transition streams into completion handles: a callback installed on the source
 * completes the handle, which the caller gets back without waiting. The fades of a canvas group go
 * through PlayFade, while Play and PlayAt60FPS share PlayWrapped. Both paths install the callback
 * before they start playback, because PlayOrFinish completes the animation inside the call when no
 * tween manager runs.
 */
#include "shell/util/AsyncUtils.h"

#include "platform/scene/ScenePtr.h"
#include "platform/tween/Sequence.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/RunningTweens.h"

namespace varnholm {
namespace {

/// Plays a fade on the app's tween manager until it ends, then completes the handle.
AsyncHandle<> PlayFade(const std::shared_ptr<tween::Tween>& animation) {
    auto handle = AsyncResult<>::Create();
    // The callback needs the disposable that the play call returns only later, so both share this
    // slot. Captured by the callback, it also keeps the disposable alive after this function
    // returns.
    auto playing = std::make_shared<rx::Disposable>();
    animation->OnComplete([handle, playing] {
        rx::Disposable done = std::move(*playing);  // ends with the tween; nothing holds it any more
        handle->TryComplete();
    });
    *playing = PlayOrFinish(animation);
    return handle;
}

/// Keeps 60 frames per second for the animation's remaining time each time it starts playing.
void RunAt60FPS(const std::shared_ptr<tween::Tween>& animation) {
    // The tween stores this callback, so a strong capture would make the tween own itself and
    // never be freed.
    const std::weak_ptr<tween::Tween> weak = animation;
    animation->OnPlay([weak] {
        const auto running = weak.lock();
        const auto manager = ViewManager::Instance();
        if (running && manager) {
            // The time passed on is now plus what is left: at game time 10, with a duration of 2
            // and 0.5 elapsed, it is 11.5.
            manager->AddTransition(manager->GameTime() + (running->Duration(true) - running->Elapsed(true)).count());
        }
    });
}

/// Plays the animation inside a sequence of its own, so that the handle can take the sequence's
/// completion callback and the animation keeps its own.
AsyncHandle<> PlayWrapped(const std::shared_ptr<tween::Tween>& animation, rx::CompositeDisposable& owner,
                          bool at60FPS) {
    auto wrapper = tween::MakeSequence();
    wrapper->Append(animation);
    if (at60FPS) {
        // The play callback goes on the wrapper too, so one set on the animation itself is left
        // alone.
        RunAt60FPS(wrapper);
    }
    AsyncHandle<> done = AsyncUtils::AsAsync(wrapper);
    PlayOrFinish(wrapper, owner);
    return done;
}

}  // namespace

AsyncHandle<> AsyncUtils::AsAsync(const std::shared_ptr<tween::Tween>& tween) {
    return AsAsync<rx::Unit>(tween, rx::Unit{});
}

AsyncHandle<> AsyncUtils::AsAsync(const rx::Observable<TransitionArgs>& transition) {
    // An error completes the handle just as a normal end does: a waiter is released either way,
    // but can't tell which it was.
    auto handle = AsyncResult<>::Create();
    auto subscription = std::make_shared<rx::Disposable>();
    *subscription = transition.Subscribe([](const TransitionArgs&) {}, [handle](rx::Error) { handle->TryComplete(); },
                                         [handle] { handle->TryComplete(); });
    // Attached after the assignment above, so the slot already holds the real subscription even if
    // the stream ended inside Subscribe.
    handle->Then([subscription] { subscription->Dispose(); });
    return handle;
}

AsyncHandle<> AsyncUtils::Play(const std::shared_ptr<tween::Tween>& animation, rx::CompositeDisposable& owner) {
    return PlayWrapped(animation, owner, false);
}

AsyncHandle<> AsyncUtils::PlayAt60FPS(const std::shared_ptr<tween::Tween>& animation, rx::CompositeDisposable& owner) {
    return PlayWrapped(animation, owner, true);
}

std::shared_ptr<tween::ValueTween<double>> CanvasGroupExtensions::AlphaTo(scene::CanvasGroup* canvasGroup, double end,
                                                                          double seconds) {
    const scene::ScenePtr<scene::CanvasGroup> target(canvasGroup);
    // Once the group is gone, reads give 0 and writes are dropped, so the tween can still run to
    // its end and complete a waiting handle.
    return tween::To<double>([target] { return target ? target->Alpha() : 0.0; },
                             [target](const double& alpha) {
                                 if (target) {
                                     target->SetAlpha(alpha);
                                 }
                             },
                             end, tween::Seconds(seconds));
}

AsyncHandle<> CanvasGroupExtensions::FadeIn(scene::CanvasGroup* canvasGroup, double fadeTime) {
    // A null group skips only this step; the tween below checks its target itself, so the caller
    // still gets a handle.
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
    }
    return PlayFade(AlphaTo(canvasGroup, 1, fadeTime));
}

AsyncHandle<> CanvasGroupExtensions::FadeOut(scene::CanvasGroup* canvasGroup, double fadeTime) {
    // The alpha is not reset first: a group at 0.4 fades from 0.4 and takes the full time.
    return PlayFade(AlphaTo(canvasGroup, 0, fadeTime));
}

}  // namespace varnholm
