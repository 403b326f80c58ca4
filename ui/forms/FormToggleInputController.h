#pragma once

#include "ui/forms/FormInputController.h"

#include "platform/rx/Disposable.h"
#include "platform/widgets/Toggle.h"

namespace varnholm {

/// A single on/off field of a form (terms accepted, newsletter wanted); a required one must be on.
class FormToggleInputController : public FormInputController {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Toggle* toggle MEMBER toggle_ REQUIRED)
    Q_PROPERTY(bool defaultState MEMBER defaultState_)

public:
    QVariant GetContent() const override { return toggle_->IsOn(); }
    void SetContent(const QVariant& value) override;

protected:
    FormFieldValidationResult::Ptr ValidateInternal() override;
    void Reset() override { toggle_->SetIsOn(defaultState_); }
    void OnCreated() override;

private:
    widgets::Toggle* toggle_ = nullptr;
    bool defaultState_ = false;
    rx::CompositeDisposable wiring_;
};

}  // namespace varnholm
