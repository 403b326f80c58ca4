/*
 * Backs a single on/off field: it takes over boolean content, validates the toggle's state and
 * reports changes through OnEdit when ValidatesOnEdit allows it.
 */
#include "ui/forms/FormToggleInputController.h"

#include "ui/forms/FieldRules.h"

namespace varnholm {

void FormToggleInputController::SetContent(const QVariant& value) {
    // Other types are ignored, not converted: the string "true" leaves the toggle unchanged.
    if (value.typeId() == QMetaType::Bool) {
        toggle_->SetIsOn(value.toBool());
    }
}

FormFieldValidationResult::Ptr FormToggleInputController::ValidateInternal() {
    return FieldRules::ValidateToggle(toggle_->IsOn(), IsRequired, ShouldValidate);
}

void FormToggleInputController::OnCreated() {
    toggle_->ValueChanged().Subscribe(wiring_, [this](const bool&) {
        if (ValidatesOnEdit()) {
            OnEdit();
        }
    });
}

}  // namespace varnholm
