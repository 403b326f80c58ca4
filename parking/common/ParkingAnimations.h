#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/tween/Tween.h"
#include "shell/util/AsyncResult.h"

#include <QEasingCurve>

#include <functional>
#include <memory>

namespace varnholm::ParkingAnimations {

/// Fades a group from `from` to `to` over `seconds`.
AsyncHandle<> Fade(scene::CanvasGroup* group, double from, double to, double seconds, rx::CompositeDisposable& owner);
/// Tweens a value from its current state to `to` over `seconds`.
AsyncHandle<> Value(std::function<double()> get, std::function<void(double)> set, double to, double seconds,
                    QEasingCurve::Type ease, rx::CompositeDisposable& owner);

}  // namespace varnholm::ParkingAnimations
