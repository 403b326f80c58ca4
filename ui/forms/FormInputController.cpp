#include "ui/forms/FormInputController.h"

namespace varnholm {

FormFieldValidationResult::Ptr FormInputController::Validate() {
    SetLastResult(ValidateInternal());
    return lastResult_;
}

void FormInputController::OnEdit() {
    const auto result = Validate();
    if (!result->IsValid() && ErrorView) {
        ErrorView->SetValidationResult(result);
    }
}

void FormInputController::ClearErrorView() {
    if (ErrorView && ErrorView->IsVisible()) {
        ErrorView->Reset();
    }
}

void FormInputController::ResetField() {
    Reset();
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
