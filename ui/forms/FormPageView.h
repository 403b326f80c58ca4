#pragma once

#include "ui/forms/FormFieldErrorView.h"
#include "ui/forms/FormInputController.h"

#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"

#include <QList>
#include <QPointer>
#include <QVariantMap>

namespace varnholm {

/// One page of a view-based form: its fields, found among its children, and its Next button,
/// which with constant validation is enabled exactly while every field validated on edit is valid.
class FormPageView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* nextButton MEMBER nextButton_)
    Q_PROPERTY(bool constantValidation MEMBER constantValidation_)
    Q_PROPERTY(varnholm::FormFieldErrorView* pageErrorView MEMBER pageErrorView_)
    Q_PROPERTY(bool isProgressStep MEMBER IsProgressStep)

public:
    bool IsProgressStep = true;
    int ProgressStepIndex = 0;

    widgets::Button* NextButton() const { return nextButton_; }
    /// The page's fields, hidden ones included, found on first use.
    const QList<FormInputController*>& FormInputControllers();

    /// Validates every field, none skipped, and shows their errors; then the page's own rule.
    bool Validate(bool showErrors);
    /// The page-level rule over several fields; valid unless a page says otherwise.
    virtual FormFieldValidationResult::Ptr ValidateConditionalFields(bool showErrors);
    /// Every field's value under its id.
    QVariantMap GetContent();
    /// Empties every field and forgets its validation; with constant validation Next is disabled again.
    virtual void Reset();
    bool IsActiveAndShown() const;

protected:
    void OnCreated() override;

private:
    void WatchFields();
    void UpdateNextButton();

    widgets::Button* nextButton_ = nullptr;
    bool constantValidation_ = false;
    FormFieldErrorView* pageErrorView_ = nullptr;
    QList<FormInputController*> fields_;
    bool fieldsFound_ = false;
    QList<QMetaObject::Connection> watch_;
};

}  // namespace varnholm
