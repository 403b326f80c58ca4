/*
 * Reads the choice from the drop-down each time it is asked for, keeping no copy, and watches
 * frame by frame whether the list is open.
 */
#include "ui/forms/FormDropDownInputController.h"

#include "ui/forms/FieldRules.h"

#include "shell/util/Debug.h"

namespace varnholm {

std::optional<QString> FormDropDownInputController::SelectedId() const {
    const widgets::Dropdown* dropDown = DropDown();
    const int index = dropDown->Value();
    // The caller sets the options, so the index is checked against the current list before it is
    // used.
    if (!dropDown->HasSelection() || index < 0 || index >= dropDown->Options().size()) {
        return std::nullopt;
    }
    return dropDown->Options()[index].id;
}

QVariant FormDropDownInputController::GetContent() const {
    const std::optional<QString> id = SelectedId();
    // No choice gives an invalid QVariant, whereas a chosen item with an empty id gives a valid
    // one.
    return id ? QVariant(*id) : QVariant();
}

void FormDropDownInputController::SetContent(const QVariant& value) {
    selection_->Select(value.toString());
}

FormFieldValidationResult::Ptr FormDropDownInputController::ValidateInternal() {
    return FieldRules::ValidateDropDown(SelectedId(), IsRequired);
}

void FormDropDownInputController::Reset() {
    DropDown()->Hide();
    selection_->Reset();
}

void FormDropDownInputController::OnCreated() {
    if (ValidatesOnEdit()) {
        Debug::LogError(QStringLiteral("ValidateOnEdit not implemented for DropDownInputController"));
    }
    // The list reports no opening or closing of its own; a change of either clears the error.
    SetWantsFrames(true);
}

void FormDropDownInputController::OnFrame(const scene::FrameInfo&) {
    const widgets::Dropdown* dropDown = DropDown();
    // Acts only on the frame where the open state changes; otherwise an error would be cleared
    // again one frame after it was shown.
    if (dropDown->IsExpanded() != wasExpanded_) {
        wasExpanded_ = dropDown->IsExpanded();
        ClearErrorView();
        ShowFrame(wasExpanded_, dropDown->IsInteractable());
    }
}

}  // namespace varnholm
