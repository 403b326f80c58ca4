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

/// The small tweens the popups and pages animate with (a group's fade is
/// CanvasGroupExtensions::AlphaTo). Each holds its target weakly, so a tween that outlives its
/// object does nothing.
namespace PopupTweens {

/// Moves the object's vertical anchored position to `toY`.
std::shared_ptr<tween::Tween> MoveY(scene::SceneObject* object, double toY, double seconds);

/// Blends the graphic's colour to `toColor`.
std::shared_ptr<tween::Tween> Tint(widgets::Graphic* graphic, const QColor& toColor, double seconds);

/// How long a popup's panel takes to drop in or out, and how far it drops.
inline constexpr double DropSeconds = 0.3;
inline constexpr double DropDistance = 200;

/// Drops the panel in from above its resting place while its group fades in; owned by `owner`.
AsyncHandle<> DropIn(scene::SceneObject* panel, scene::CanvasGroup* group, rx::CompositeDisposable& owner);

/// Drops the panel on below its resting place while its group fades out; owned by `owner`.
AsyncHandle<> DropOut(scene::SceneObject* panel, scene::CanvasGroup* group, rx::CompositeDisposable& owner);

}  // namespace PopupTweens
}  // namespace varnholm
