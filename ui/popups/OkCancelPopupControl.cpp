#include "ui/popups/OkCancelPopupControl.h"

#include "ui/popups/PopupTweens.h"

#include "platform/tween/Tween.h"
#include "shell/util/AsyncUtils.h"

namespace varnholm {

void OkCancelPopupControl::OnCreated() {
    _popupHeight = static_cast<float>(_rectTransform->Size().y());
}

void OkCancelPopupControl::SetSheetHeight(float height) {
    _popupHeight = height;
    // The sheet stands on the bottom edge: its top offset is its height.
    _rectTransform->SetOffsets({0, _rectTransform->OffsetMin().y()},
                               {0, _rectTransform->OffsetMin().y() + static_cast<double>(height)});
}

void OkCancelPopupControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    OkCancelPopupControlViewModel& vm = *ViewModel();
    _titleText->SetLocalizedKey(vm.TitleKey);
    _cancelText->SetLocalizedKey(vm.CancelKey);
    _acceptText->SetLocalizedKey(vm.AcceptKey);
    const std::weak_ptr<OkCancelPopupControlViewModel> weak = ViewModel();
    _cancelButton->Clicked().Subscribe(bindings, [weak](const rx::Unit&) {
        if (const auto popup = weak.lock()) {
            popup->DeclineSelection();
        }
    });
    _acceptButton->Clicked().Subscribe(bindings, [weak](const rx::Unit&) {
        if (const auto popup = weak.lock()) {
            popup->ConfirmSelection();
        }
    });
    _content->SetViewModel(vm.Content);
    _headerColor->SetColorName(vm.HeaderColor);
    _titleColor->SetColorName(vm.TitleColor);
    _cancelButtonColor->SetColorName(vm.ButtonColor);
    _acceptButtonColor->SetColorName(vm.ButtonColor);
    vm.PopupHeight.Subscribe(bindings, [this](const float& height) { SetSheetHeight(height); });
}

void OkCancelPopupControl::ClearBindingsOverride() {
    _titleText->SetLocalizedKey(QString());
    _cancelText->SetLocalizedKey(QString());
    _acceptText->SetLocalizedKey(QString());
    _content->SetViewModel(nullptr);
    _headerColor->SetColorName(ColorName::Undefined);
    _titleColor->SetColorName(ColorName::Undefined);
    _cancelButtonColor->SetColorName(ColorName::Undefined);
    _acceptButtonColor->SetColorName(ColorName::Undefined);
    _popupHeight = DefaultHeight;
}

AsyncHandle<> OkCancelPopupControl::OpenAnimation() {
    SetSheetHeight(_popupHeight);
    _rectTransform->SetAnchoredPosition({0, -static_cast<double>(_popupHeight)});
    auto slide = PopupTweens::MoveY(_rectTransform, 0, AnimationSeconds);
    slide->SetEase(QEasingCurve(QEasingCurve::OutQuint));
    return AsyncUtils::Play(slide, playing_);
}

AsyncHandle<> OkCancelPopupControl::CloseAnimation() {
    auto slide = PopupTweens::MoveY(_rectTransform, -static_cast<double>(_popupHeight), AnimationSeconds);
    slide->SetEase(QEasingCurve(QEasingCurve::OutQuint));
    return AsyncUtils::Play(slide, playing_);
}

}  // namespace varnholm
