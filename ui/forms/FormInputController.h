#pragma once

#include "ui/forms/FormFieldErrorView.h"
#include "ui/forms/FormFieldValidationResult.h"

#include "platform/scene/Component.h"
#include "platform/widgets/TextElement.h"

#include <QVariant>

namespace varnholm {

/// A field of a view-based form page: an identifier, whether it is required and validated, its
/// value, and the result of its latest validation.
class FormInputController : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER Id)
    Q_PROPERTY(bool isRequired MEMBER IsRequired)
    Q_PROPERTY(bool shouldValidate MEMBER ShouldValidate)
    Q_PROPERTY(bool validateOnEdit MEMBER ValidateOnEdit)
    Q_PROPERTY(bool showRequiredStar MEMBER ShowRequiredStar)
    Q_PROPERTY(varnholm::FormFieldErrorView* errorView MEMBER ErrorView)
    Q_PROPERTY(varnholm::widgets::TextElement* label MEMBER Label)
    Q_PROPERTY(varnholm::widgets::Graphic* frame MEMBER Frame)

public:
    QString Id;
    bool IsRequired = false;
    bool ShouldValidate = true;
    bool ValidateOnEdit = false;
    bool ShowRequiredStar = true;
    FormFieldErrorView* ErrorView = nullptr;
    widgets::TextElement* Label = nullptr;
    /// The field's outline, coloured for focus, an error and a disabled field; may be null.
    widgets::Graphic* Frame = nullptr;

    /// Invalid ("Form.Error.Required") until the first validation, required or not.
    const FormFieldValidationResult::Ptr& LastResult() const { return lastResult_; }

    /// Validates, stores and returns the result.
    FormFieldValidationResult::Ptr Validate();
    /// The user finished an edit: validate and show an error, if any.
    void OnEdit();
    void ClearErrorView();
    /// Empties the field and forgets its validation, so that the next result counts as new.
    void ResetField();

    virtual QVariant GetContent() const = 0;
    virtual void SetContent(const QVariant& value) = 0;

signals:
    void lastResultChanged();

protected:
    virtual FormFieldValidationResult::Ptr ValidateInternal() = 0;
    virtual void Reset() = 0;
    void OnShown() override;
    /// Validation wanted when an edit ends.
    bool ValidatesOnEdit() const { return ShouldValidate && ValidateOnEdit; }
    /// Colours the outline: blue with focus, red while an error stands, pale when disabled.
    void ShowFrame(bool focused, bool enabled);
    bool ShowsError() const { return showsError_; }

private:
    void SetLastResult(FormFieldValidationResult::Ptr result);

    FormFieldValidationResult::Ptr lastResult_ = FormFieldValidationResult::NotYetValidated();
    QString plainLabel_;
    bool showsError_ = false;
};

}  // namespace varnholm
