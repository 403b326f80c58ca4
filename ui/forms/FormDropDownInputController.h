#pragma once

#include "ui/behaviours/DropdownSelection.h"
#include "ui/forms/FormInputController.h"

namespace varnholm {

/// A choice from a drop-down list; its value is the id of the chosen item. After a reset nothing
/// is chosen and the list shows its caption.
class FormDropDownInputController : public FormInputController {
    Q_OBJECT
    Q_PROPERTY(varnholm::DropdownSelection* selection MEMBER selection_ REQUIRED)

public:
    /// The id of the chosen item, or null when none is chosen.
    QVariant GetContent() const override;
    /// Chooses the item with that id; an id that no item has changes nothing.
    void SetContent(const QVariant& value) override;
    /// The list whose items the caller sets.
    widgets::Dropdown* DropDown() const { return selection_->Dropdown(); }

protected:
    FormFieldValidationResult::Ptr ValidateInternal() override;
    void Reset() override;
    void OnCreated() override;
    void OnFrame(const scene::FrameInfo& frame) override;

private:
    std::optional<QString> SelectedId() const;

    DropdownSelection* selection_ = nullptr;
    bool wasExpanded_ = false;
};

}  // namespace varnholm
