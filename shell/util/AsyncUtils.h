#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/tween/Tween.h"
#include "platform/tween/ValueTween.h"
#include "shell/screens/TransitionArgs.h"
#include "shell/util/AsyncResult.h"

#include <functional>
#include <memory>

namespace varnholm {

/// Turns running animations into completion handles. They return at once, while the animation
/// runs; they neither start nor stop it.
namespace AsyncUtils {

/// Completes when the tween (or sequence) completes; installed as its completion callback.
AsyncHandle<> AsAsync(const std::shared_ptr<tween::Tween>& tween);

template <class T>
AsyncHandle<T> AsAsync(const std::shared_ptr<tween::Tween>& tween, T returnValue) {
    auto handle = AsyncResult<T>::Create();
    tween->OnComplete([handle, value = std::move(returnValue)] { handle->TryComplete(value); });
    return handle;
}

/// Completes when a screen transition's progress stream completes.
AsyncHandle<> AsAsync(const rx::Observable<TransitionArgs>& transition);

/// Plays the animation on the app's tween manager, owned by `owner`; the handle completes at its
/// end, and the animation's own completion callback still runs. Without a tween manager (no
/// frames) the end state is shown at once.
AsyncHandle<> Play(const std::shared_ptr<tween::Tween>& animation, rx::CompositeDisposable& owner);

/// Plays the animation as `Play` does, keeping 60 frames per second while it runs.
AsyncHandle<> PlayAt60FPS(const std::shared_ptr<tween::Tween>& animation, rx::CompositeDisposable& owner);

/// Calls the function and drops the handle (fire and forget).
template <class Function, class... Params>
void Start(Function&& asyncFunction, Params&&... params) {
    (void)std::forward<Function>(asyncFunction)(std::forward<Params>(params)...);
}

}  // namespace AsyncUtils

/// Fades of a whole canvas group; interactable and blocking flags stay.
namespace CanvasGroupExtensions {

/// A tween of the group's alpha to `end` over `seconds`. It holds the group weakly: a tween that
/// outlives its group does nothing.
std::shared_ptr<tween::ValueTween<double>> AlphaTo(scene::CanvasGroup* canvasGroup, double end, double seconds);

/// Drops the alpha to 0 at once, then fades it to 1 over `fadeTime` seconds.
AsyncHandle<> FadeIn(scene::CanvasGroup* canvasGroup, double fadeTime);
/// Fades from the alpha now to 0 over `fadeTime` seconds.
AsyncHandle<> FadeOut(scene::CanvasGroup* canvasGroup, double fadeTime);

}  // namespace CanvasGroupExtensions

}  // namespace varnholm
