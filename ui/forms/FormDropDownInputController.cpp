#include "ui/forms/FormDropDownInputController.h"

#include "ui/forms/FieldRules.h"

#include "shell/util/Debug.h"

namespace varnholm {

std::optional<QString> FormDropDownInputController::SelectedId() const {
    const int index = dropDown_->Value();
    if (index < 0 || index >= dropDown_->Options().size()) {
        return std::nullopt;
    }
    return dropDown_->Options()[index].id;
}

QVariant FormDropDownInputController::GetContent() const {
    const std::optional<QString> id = SelectedId();
    return id ? QVariant(*id) : QVariant();
}

void FormDropDownInputController::SetContent(const QVariant& value) {
    const QString id = value.toString();
    const auto& options = dropDown_->Options();
    for (int i = 0; i < options.size(); ++i) {
        if (options[i].id == id) {
            dropDown_->SetValue(i);
            return;
        }
    }
}

FormFieldValidationResult::Ptr FormDropDownInputController::ValidateInternal() {
    return FieldRules::ValidateDropDown(SelectedId(), IsRequired);
}

void FormDropDownInputController::Reset() {
    // The list always has a chosen row: back to the first, by custom a prompt with an empty id.
    dropDown_->Hide();
    dropDown_->SetValueWithoutNotify(0);
}

void FormDropDownInputController::OnCreated() {
    if (ValidatesOnEdit()) {
        Debug::LogError(QStringLiteral("ValidateOnEdit not implemented for DropDownInputController"));
    }
    // The list reports no opening or closing of its own; a change of either clears the error.
    SetWantsFrames(true);
}

void FormDropDownInputController::OnFrame(const scene::FrameInfo&) {
    if (dropDown_->IsExpanded() != wasExpanded_) {
        wasExpanded_ = dropDown_->IsExpanded();
        ClearErrorView();
    }
}

}  // namespace varnholm
