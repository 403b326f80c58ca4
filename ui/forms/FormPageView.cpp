#include "ui/forms/FormPageView.h"

#include "shell/screens/TransitionLibrary.h"

#include "platform/scene/SceneObject.h"

namespace varnholm {

const QList<FormInputController*>& FormPageView::FormInputControllers() {
    if (!fieldsFound_) {
        fields_ = Object()->GetComponentsInChildren<FormInputController>(true);
        fieldsFound_ = true;
    }
    return fields_;
}

void FormPageView::OnCreated() {
    if (constantValidation_) {
        WatchFields();
    }
    OnPageCreated();
}

void FormPageView::AutopopulateFields() {
    if (!autopopulated_) {
        autopopulated_ = true;
        AutopopulateFieldsInternal();
    }
}

rx::Observable<TransitionArgs> FormPageView::TransitionIn() {
    AutopopulateFields();
    Object()->SetActive(true);
    return TransitionLibrary::ImmediateTransition();
}

rx::Observable<TransitionArgs> FormPageView::TransitionOut() {
    Object()->SetActive(false);
    return TransitionLibrary::ImmediateTransition();
}

void FormPageView::WatchFields() {
    for (const auto& connection : watch_) {
        disconnect(connection);
    }
    watch_.clear();
    for (FormInputController* field : FormInputControllers()) {
        if (field->ShouldValidate && field->ValidateOnEdit) {
            watch_.append(
                connect(field, &FormInputController::lastResultChanged, this, &FormPageView::UpdateNextButton));
        }
    }
    UpdateNextButton();
}

void FormPageView::UpdateNextButton() {
    if (!nextButton_) {
        return;
    }
    bool allValid = true;
    for (FormInputController* field : FormInputControllers()) {
        if (field->ShouldValidate && field->ValidateOnEdit && !field->LastResult()->IsValid()) {
            allValid = false;
        }
    }
    nextButton_->SetInteractable(allValid);
}

bool FormPageView::Validate(bool showErrors) {
    bool valid = true;
    for (FormInputController* field : FormInputControllers()) {
        const auto result = field->Validate();
        if (field->ErrorView) {
            field->ErrorView->SetValidationResult(result);
        }
        valid = valid && result->IsValid();
    }
    if (!valid) {
        return false;
    }
    const auto pageResult = ValidateConditionalFields(showErrors);
    if (pageErrorView_) {
        pageErrorView_->SetValidationResult(pageResult);
    }
    return pageResult->IsValid();
}

FormFieldValidationResult::Ptr FormPageView::ValidateConditionalFields(bool) {
    return FormFieldValidationResult::Valid();
}

QVariantMap FormPageView::GetContent() {
    QVariantMap content;
    for (FormInputController* field : FormInputControllers()) {
        content.insert(field->Id, field->GetContent());
    }
    return content;
}

void FormPageView::Reset() {
    for (FormInputController* field : FormInputControllers()) {
        // Forgetting the last result matters: an unchanged result would not wake the Next button.
        field->ResetField();
        if (field->ErrorView) {
            field->ErrorView->Reset();
        }
    }
    autopopulated_ = false;
    if (constantValidation_ && nextButton_) {
        nextButton_->SetInteractable(false);
    }
}

bool FormPageView::IsActiveAndShown() const {
    return Object() && Object()->IsActiveInHierarchy();
}

}  // namespace varnholm
