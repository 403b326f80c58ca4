#pragma once

#include "shell/util/AsyncResult.h"

#include "platform/rx/Disposable.h"
#include "platform/tween/Tween.h"

#include <QColor>

#include <memory>

namespace varnholm::scene {
class CanvasGroup;
class SceneObject;
}  // namespace varnholm::scene

namespace varnholm::widgets {
class Graphic;
}

namespace varnholm {

/// The small tweens the popups and pages animate with. Each holds its target weakly, so a tween
/// that outlives its object does nothing.
namespace PopupTweens {

/// Moves the object's vertical anchored position to `toY`.
std::shared_ptr<tween::Tween> MoveY(scene::SceneObject* object, double toY, double seconds);

/// Fades the canvas group's alpha to `toAlpha`.
std::shared_ptr<tween::Tween> Fade(scene::CanvasGroup* group, double toAlpha, double seconds);

/// Blends the graphic's colour to `toColor`.
std::shared_ptr<tween::Tween> Tint(widgets::Graphic* graphic, const QColor& toColor, double seconds);

/// Plays the animation on the app's tween manager, owned by `owner`; the handle completes at its
/// end, and the animation's own completion callback still runs. Without a tween manager (no
/// frames) the end state is shown at once.
AsyncHandle<> Play(const std::shared_ptr<tween::Tween>& animation, rx::CompositeDisposable& owner);

}  // namespace PopupTweens
}  // namespace varnholm
