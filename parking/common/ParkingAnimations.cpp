/*
 * Builds the tweens for the parking screens and plays them at 60 frames per second, each tied to
 * the disposable container its caller passes in.
 */
#include "parking/common/ParkingAnimations.h"

#include "platform/tween/ValueTween.h"
#include "shell/util/AsyncUtils.h"

namespace varnholm::ParkingAnimations {

AsyncHandle<> Fade(scene::CanvasGroup* group, double from, double to, double seconds, rx::CompositeDisposable& owner) {
    if (!group) {
        return AsyncResult<>::CompletedResult();
    }
    // The tween is given only its target, so the start value has to be applied first; without this
    // the fade would begin at whatever alpha the group had.
    group->SetAlpha(from);
    auto fade = CanvasGroupExtensions::AlphaTo(group, to, seconds);
    fade->SetEase(QEasingCurve(QEasingCurve::Linear));
    return AsyncUtils::PlayAt60FPS(fade, owner);
}

AsyncHandle<> Value(std::function<double()> get, std::function<void(double)> set, double to, double seconds,
                    QEasingCurve::Type ease, rx::CompositeDisposable& owner) {
    auto animation = tween::To<double>(
        std::move(get), [set = std::move(set)](const double& value) { set(value); }, to, tween::Seconds(seconds));
    animation->SetEase(QEasingCurve(ease));
    return AsyncUtils::PlayAt60FPS(animation, owner);
}

}  // namespace varnholm::ParkingAnimations
