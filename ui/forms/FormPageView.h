#pragma once

#include "ui/forms/FormDataTransferObject.h"
#include "ui/forms/FormFieldErrorView.h"
#include "ui/forms/FormInputController.h"

#include "shell/screens/IPresenter.h"

#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"

#include <QList>
#include <QPointer>
#include <QVariantMap>

namespace varnholm {

/// One page of a view-based form: its fields, found among its children, and its Next button,
/// which with constant validation is enabled exactly while every field validated on edit is valid.
class FormPageView : public scene::Component, public IView {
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
    virtual bool Validate(bool showErrors);
    /// The page-level rule over several fields; valid unless a page says otherwise.
    virtual FormFieldValidationResult::Ptr ValidateConditionalFields(bool showErrors);
    /// Every field's value under its id.
    QVariantMap GetContent();
    /// Empties every field and forgets its validation; with constant validation Next is disabled again.
    virtual void Reset();
    bool IsActiveAndShown() const;

    /// Fills the fields once per reset (from the signed-in profile, for instance).
    void AutopopulateFields();
    /// The data the previous page handed over.
    void Initialize(FormDataTransferObjectPtr dataTransferObject) {
        dataTransferObject_ = std::move(dataTransferObject);
    }
    virtual FormDataTransferObjectPtr GetDataTransferObject() { return dataTransferObject_; }

    /// Fills the fields once, shows the page, completes at once.
    rx::Observable<TransitionArgs> TransitionIn() override;
    /// Hides the page, completes at once.
    rx::Observable<TransitionArgs> TransitionOut() override;

protected:
    void OnCreated() override;
    /// Pages that fill their own fields do it here.
    virtual void AutopopulateFieldsInternal() {}
    /// Runs when the page's component is created.
    virtual void OnPageCreated() {}

private:
    void WatchFields();
    void UpdateNextButton();

    widgets::Button* nextButton_ = nullptr;
    bool constantValidation_ = false;
    FormFieldErrorView* pageErrorView_ = nullptr;
    QList<FormInputController*> fields_;
    bool fieldsFound_ = false;
    QList<QMetaObject::Connection> watch_;
    FormDataTransferObjectPtr dataTransferObject_;
    bool autopopulated_ = false;
};

}  // namespace varnholm
