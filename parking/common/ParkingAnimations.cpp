#include "parking/common/ParkingAnimations.h"

#include "platform/scene/ScenePtr.h"
#include "platform/tween/ValueTween.h"
#include "shell/util/AsyncUtils.h"

namespace varnholm::ParkingAnimations {

AsyncHandle<> Fade(scene::CanvasGroup* group, double from, double to, double seconds, rx::CompositeDisposable& owner) {
    const scene::ScenePtr<scene::CanvasGroup> guarded(group);
    if (!guarded) {
        return AsyncResult<>::CompletedResult();
    }
    guarded->SetAlpha(from);
    return Value([guarded] { return guarded ? guarded->Alpha() : 0.0; },
                 [guarded](double alpha) {
                     if (guarded) {
                         guarded->SetAlpha(alpha);
                     }
                 },
                 to, seconds, QEasingCurve::Linear, owner);
}

AsyncHandle<> Value(std::function<double()> get, std::function<void(double)> set, double to, double seconds,
                    QEasingCurve::Type ease, rx::CompositeDisposable& owner) {
    auto animation = tween::To<double>(
        std::move(get), [set = std::move(set)](const double& value) { set(value); }, to, tween::Seconds(seconds));
    animation->SetEase(QEasingCurve(ease));
    return AsyncUtils::PlayAt60FPS(animation, owner);
}

}  // namespace varnholm::ParkingAnimations
