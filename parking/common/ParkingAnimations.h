#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/tween/Tween.h"
#include "shell/util/AsyncResult.h"

#include <QEasingCurve>

#include <functional>
#include <memory>

namespace varnholm::ParkingAnimations {

/// Plays an animation at the fast frame rate, owned by `owner`; without a tween manager (no frames)
/// it jumps to its end at once.
AsyncHandle<> Play(const std::shared_ptr<tween::Tween>& animation, rx::CompositeDisposable& owner);
/// Fades a group from `from` to `to` over `seconds`.
AsyncHandle<> Fade(scene::CanvasGroup* group, double from, double to, double seconds, rx::CompositeDisposable& owner);
/// Tweens a value from its current state to `to` over `seconds`.
AsyncHandle<> Value(std::function<double()> get, std::function<void(double)> set, double to, double seconds,
                    QEasingCurve::Type ease, rx::CompositeDisposable& owner);

}  // namespace varnholm::ParkingAnimations
