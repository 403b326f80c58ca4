#include "ui/forms/FormInputController.h"

namespace varnholm {

FormFieldValidationResult::Ptr FormInputController::Validate() {
    SetLastResult(ValidateInternal());
    showsError_ = !lastResult_->IsValid();
    ShowFrame(false, true);
    return lastResult_;
}

void FormInputController::ShowFrame(bool focused, bool enabled) {
    if (!Frame) {
        return;
    }
    static const QColor kFocused(0x00, 0x74, 0xf2);
    static const QColor kError(0xc8, 0x10, 0x2e);
    static const QColor kDisabled(0xdd, 0xe4, 0xee);
    static const QColor kNormal(0xb8, 0xc2, 0xcf);
    Frame->SetColor(!enabled ? kDisabled : (showsError_ ? kError : (focused ? kFocused : kNormal)));
}

void FormInputController::OnEdit() {
    const auto result = Validate();
    if (!result->IsValid() && ErrorView) {
        ErrorView->SetValidationResult(result);
    }
}

void FormInputController::ClearErrorView() {
    if (showsError_) {
        showsError_ = false;
        ShowFrame(true, true);
    }
    if (ErrorView && ErrorView->IsVisible()) {
        (void)ErrorView->TransitionOut();
    }
}

void FormInputController::ResetField() {
    Reset();
    showsError_ = false;
    ShowFrame(false, true);
    SetLastResult(FormFieldValidationResult::NotYetValidated());
}

void FormInputController::SetLastResult(FormFieldValidationResult::Ptr result) {
    lastResult_ = std::move(result);
    emit lastResultChanged();
}

void FormInputController::OnShown() {
    // A required field says so in its label.
    if (IsRequired && ShowRequiredStar && Label) {
        if (plainLabel_.isEmpty()) {
            plainLabel_ = Label->Text();
        }
        Label->SetText(QStringLiteral("%1 *").arg(plainLabel_));
    }
}

}  // namespace varnholm
