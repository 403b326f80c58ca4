#pragma once

#include "platform/rx/Subject.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "shell/screens/TransitionArgs.h"

#include <memory>

namespace varnholm {

/// A running stock transition: its animation and the stream of its progress, which completes when
/// the animation ends. Cancelling kills the animation without its completion.
struct Transition {
    std::shared_ptr<tween::Tween> Tween;
    std::shared_ptr<rx::Subject<TransitionArgs>> Subject = std::make_shared<rx::Subject<TransitionArgs>>();
    rx::Disposable playing;

    rx::Observable<TransitionArgs> AsObservable() const { return Subject->AsObservable(); }
    void Cancel() {
        if (Tween) {
            Tween->Kill();
        }
        playing.Dispose();
    }
};

using TransitionPtr = std::shared_ptr<Transition>;

/// The stock transitions: immediate, and fades and scales of 0.25 s that raise the fast-frame-rate
/// deadline to their end. They start at once, whether or not anybody subscribes.
namespace TransitionLibrary {

inline constexpr double kDuration = 0.25;

rx::Observable<TransitionArgs> ImmediateTransition();
TransitionPtr FadeInTransition(scene::CanvasGroup* canvasGroup);
/// Makes the group non-interactable at once, then fades it from its alpha now to 0.
TransitionPtr FadeOutTransition(scene::CanvasGroup* canvasGroup);
TransitionPtr ScaleInTransition(scene::SceneObject* root, scene::CanvasGroup* canvasGroup);
TransitionPtr ScaleOutTransition(scene::SceneObject* root, scene::CanvasGroup* canvasGroup);

}  // namespace TransitionLibrary

}  // namespace varnholm
