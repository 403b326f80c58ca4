/*
 * Connects text and password fields to the form's validation. A changed value clears the error
 * view, and the end of an edit calls OnEdit if ValidatesOnEdit allows it. Both validators hand a
 * local copy of the text to the rule and write that copy back to the field afterwards.
 */
#include "ui/forms/FormTextInputController.h"

namespace varnholm {

void FormTextInputController::SetContent(const QVariant& value) {
    // Anything but a string, such as a number or a null variant, empties the field instead of
    // being converted.
    inputField_->SetText(value.typeId() == QMetaType::QString ? value.toString() : QString());
    Validate();
}

FormFieldValidationResult::Ptr FormTextInputController::ValidateInternal() {
    QString text = inputField_->Text();
    const bool email = inputField_->GetContentType() == widgets::InputField::EmailAddress;
    auto result = FieldRules::ValidateText(text, IsRequired, ShouldValidate, email, inputType_);
    inputField_->SetText(text);
    return result;
}

void FormTextInputController::OnCreated() {
    inputField_->FocusChanged().Subscribe(
        wiring_, [this](const bool& focused) { ShowFrame(focused, !inputField_->IsReadOnly()); });
    // A field made read-only shows it at once.
    connect(inputField_, &widgets::InputField::changed, this,
            [this] { ShowFrame(inputField_->IsFocused(), !inputField_->IsReadOnly()); });
    // Sets the starting frame as unfocused, without waiting for a focus or property change.
    ShowFrame(false, !inputField_->IsReadOnly());
    inputField_->ValueChanged().Subscribe(wiring_, [this](const QString&) { ClearErrorView(); });
    inputField_->EndEdit().Subscribe(wiring_, [this](const QString&) {
        if (ValidatesOnEdit()) {
            OnEdit();
        }
    });
}

FormFieldValidationResult::Ptr FormPasswordInputController::ValidateInternal() {
    QString text = inputField_->Text();
    // With no second field set, the rule gets nullopt rather than an empty text, so a missing
    // field differs from one left blank.
    const std::optional<QString> matching =
        matchingInputField_ ? std::optional<QString>(matchingInputField_->Text()) : std::nullopt;
    auto result = FieldRules::ValidatePassword(text, IsRequired, validatePasswordFormat_, matching);
    inputField_->SetText(text);
    return result;
}

void FormPasswordInputController::OnCreated() {
    inputField_->FocusChanged().Subscribe(
        wiring_, [this](const bool& focused) { ShowFrame(focused, !inputField_->IsReadOnly()); });
    inputField_->ValueChanged().Subscribe(wiring_, [this](const QString&) { ClearErrorView(); });
    inputField_->EndEdit().Subscribe(wiring_, [this](const QString&) {
        if (ValidatesOnEdit()) {
            OnEdit();
        }
    });
}

}  // namespace varnholm
