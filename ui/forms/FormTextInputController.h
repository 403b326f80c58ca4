/*
 * Two form fields each wrap an input field and hand its text to the form as a variant. OnCreated
 * subscribes to the input field and keeps the subscriptions in wiring_, while validation and reset
 * act on that same field. The inputField_ pointers start null and are used unchecked, so they must
 * be set before content is read or written.
 */
#pragma once

#include "ui/forms/FieldRules.h"
#include "ui/forms/FormInputController.h"

#include "platform/rx/Disposable.h"
#include "platform/widgets/InputField.h"

namespace varnholm {

/// A text field of a form: free text, an e-mail address or a phone number.
class FormTextInputController : public FormInputController {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::InputField* inputField MEMBER inputField_ REQUIRED)
    Q_PROPERTY(int inputType READ InputTypeValue WRITE SetInputTypeValue)

public:
    QVariant GetContent() const override { return inputField_->Text(); }
    void SetContent(const QVariant& value) override;
    int InputTypeValue() const { return static_cast<int>(inputType_); }
    // The property carries the enum as a plain number and the cast takes it as it is, so pass only
    // values of TextInputType.
    void SetInputTypeValue(int value) { inputType_ = static_cast<TextInputType>(value); }

protected:
    FormFieldValidationResult::Ptr ValidateInternal() override;
    void Reset() override { inputField_->SetText(QString()); }
    void OnCreated() override;

private:
    widgets::InputField* inputField_ = nullptr;
    TextInputType inputType_ = TextInputType::Default;
    rx::CompositeDisposable wiring_;
};

/// A password field of a form, optionally checked against a repeated entry.
class FormPasswordInputController : public FormInputController {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::InputField* inputField MEMBER inputField_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::InputField* matchingInputField MEMBER matchingInputField_)
    Q_PROPERTY(bool validatePasswordFormat MEMBER validatePasswordFormat_)

public:
    QVariant GetContent() const override { return inputField_->Text(); }
    // Unlike the text field, this converts the variant with toString, so the number 42 arrives as
    // the text 42, and it does not call Validate.
    void SetContent(const QVariant& value) override { inputField_->SetText(value.toString()); }

protected:
    FormFieldValidationResult::Ptr ValidateInternal() override;
    void Reset() override { inputField_->SetText(QString()); }
    void OnCreated() override;

private:
    widgets::InputField* inputField_ = nullptr;
    // Optional: while this is null, validation runs without a repeated entry.
    widgets::InputField* matchingInputField_ = nullptr;
    bool validatePasswordFormat_ = true;
    rx::CompositeDisposable wiring_;
};

}  // namespace varnholm
