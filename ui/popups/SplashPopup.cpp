#include "ui/popups/SplashPopup.h"

#include "ui/popups/PopupTweens.h"
#include "ui/styles/ColorDefinitions.h"

#include "shell/util/AsyncUtils.h"

#include "platform/tween/Sequence.h"

namespace varnholm {

void SplashPopup::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    SplashPopupVM& vm = *ViewModel();
    vm.Content.Subscribe(
        bindings, [this](const std::shared_ptr<StackLayoutViewModel>& content) { _content->SetViewModel(content); });
    vm.BackgroundColorName.Subscribe(bindings, [this](const ColorName& name) {
        if (name != ColorName::Undefined) {
            _popupBackground->SetColor(ColorDefinitions::Instance().GetColor(name));
        }
    });
}

AsyncHandle<> SplashPopup::OpenAnimation() {
    // From where the template puts the panel: below its resting place and transparent.
    auto rise = PopupTweens::MoveY(_rect, 0, AnimationSeconds);
    rise->SetEase(QEasingCurve(QEasingCurve::OutExpo));
    auto sequence = tween::MakeSequence();
    sequence->Append(rise).Join(CanvasGroupExtensions::AlphaTo(_canvasGroup, 1, AnimationSeconds));
    return AsyncUtils::PlayAt60FPS(sequence, playing_);
}

AsyncHandle<> SplashPopup::CloseAnimation() {
    auto sequence = tween::MakeSequence();
    sequence->Append(PopupTweens::MoveY(_rect, -SinkDistance, AnimationSeconds))
        .Join(CanvasGroupExtensions::AlphaTo(_canvasGroup, 0, AnimationSeconds));
    sequence->SetEase(QEasingCurve(QEasingCurve::InExpo));
    return AsyncUtils::PlayAt60FPS(sequence, playing_);
}

}  // namespace varnholm
