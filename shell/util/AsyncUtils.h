#pragma once

#include "platform/rx/Observable.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/tween/Tween.h"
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

/// Calls the function and drops the handle (fire and forget).
template <class Function, class... Params>
void Start(Function&& asyncFunction, Params&&... params) {
    (void)std::forward<Function>(asyncFunction)(std::forward<Params>(params)...);
}

}  // namespace AsyncUtils

/// Fades of a whole canvas group, as completion handles; interactable and blocking flags stay.
namespace CanvasGroupExtensions {

/// Drops the alpha to 0 at once, then fades it to 1 over `fadeTime` seconds.
AsyncHandle<> FadeIn(scene::CanvasGroup* canvasGroup, double fadeTime);
/// Fades from the alpha now to 0 over `fadeTime` seconds.
AsyncHandle<> FadeOut(scene::CanvasGroup* canvasGroup, double fadeTime);

}  // namespace CanvasGroupExtensions

/// Keeps 60 frames per second for the animation's remaining time each time it starts playing.
std::shared_ptr<tween::Tween> RunAt60FPS(std::shared_ptr<tween::Tween> animation);

}  // namespace varnholm
