#include "ui/popups/PopupTweens.h"

#include "shell/util/AsyncUtils.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScenePtr.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"
#include "platform/widgets/Graphic.h"

#include <QPointer>

namespace varnholm::PopupTweens {

std::shared_ptr<tween::Tween> MoveY(scene::SceneObject* object, double toY, double seconds) {
    const scene::ScenePtr<scene::SceneObject> target(object);
    return tween::To<double>([target] { return target ? target->AnchoredPosition().y() : 0.0; },
                             [target](const double& y) {
                                 if (target) {
                                     target->SetAnchoredPosition({target->AnchoredPosition().x(), y});
                                 }
                             },
                             toY, tween::Seconds(seconds));
}

std::shared_ptr<tween::Tween> Tint(widgets::Graphic* graphic, const QColor& toColor, double seconds) {
    const QPointer<widgets::Graphic> target(graphic);
    return tween::To<QColor>([target] { return target ? target->Color() : QColor(); },
                             [target](const QColor& color) {
                                 if (target) {
                                     target->SetColor(color);
                                 }
                             },
                             toColor, tween::Seconds(seconds));
}

AsyncHandle<> DropIn(scene::SceneObject* panel, scene::CanvasGroup* group, rx::CompositeDisposable& owner) {
    panel->SetAnchoredPosition({panel->AnchoredPosition().x(), -DropDistance});
    group->SetAlpha(0);
    auto sequence = tween::MakeSequence();
    sequence->Append(MoveY(panel, 0, DropSeconds)).Join(CanvasGroupExtensions::AlphaTo(group, 1, DropSeconds));
    sequence->SetEase(QEasingCurve(QEasingCurve::OutExpo));
    return AsyncUtils::PlayAt60FPS(sequence, owner);
}

AsyncHandle<> DropOut(scene::SceneObject* panel, scene::CanvasGroup* group, rx::CompositeDisposable& owner) {
    auto sequence = tween::MakeSequence();
    sequence->Append(MoveY(panel, DropDistance, DropSeconds))
        .Join(CanvasGroupExtensions::AlphaTo(group, 0, DropSeconds));
    sequence->SetEase(QEasingCurve(QEasingCurve::InExpo));
    return AsyncUtils::PlayAt60FPS(sequence, owner);
}

}  // namespace varnholm::PopupTweens
