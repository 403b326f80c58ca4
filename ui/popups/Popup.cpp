#include "ui/popups/Popup.h"

#include "ui/popups/PopupTweens.h"

#include "platform/tween/Sequence.h"

namespace varnholm {

void Popup::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    ViewModel()->Content.Subscribe(bindings, [this](const std::shared_ptr<StackLayoutViewModel>& content) {
        if (content) {
            _content->SetViewModel(content);
        }
    });
}

AsyncHandle<> Popup::OpenAnimation() {
    _popupRect->SetAnchoredPosition({_popupRect->AnchoredPosition().x(), -DropDistance});
    _popupCanvasGroup->SetAlpha(0);
    auto sequence = tween::MakeSequence();
    sequence->Append(PopupTweens::MoveY(_popupRect, 0, AnimationSeconds))
        .Join(PopupTweens::Fade(_popupCanvasGroup, 1, AnimationSeconds));
    sequence->SetEase(QEasingCurve(QEasingCurve::OutExpo));
    return PopupTweens::Play(sequence, playing_);
}

AsyncHandle<> Popup::CloseAnimation() {
    auto sequence = tween::MakeSequence();
    sequence->Append(PopupTweens::MoveY(_popupRect, DropDistance, AnimationSeconds))
        .Join(PopupTweens::Fade(_popupCanvasGroup, 0, AnimationSeconds));
    sequence->SetEase(QEasingCurve(QEasingCurve::InExpo));
    return PopupTweens::Play(sequence, playing_);
}

}  // namespace varnholm
