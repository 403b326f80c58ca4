#pragma once

#include "ui/forms/FormInputController.h"

#include "platform/rx/Disposable.h"
#include "platform/widgets/Dropdown.h"

namespace varnholm {

/// A choice from a drop-down list; its value is the id of the chosen item.
class FormDropDownInputController : public FormInputController {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Dropdown* dropDown MEMBER dropDown_ REQUIRED)

public:
    /// The id of the chosen item, or null when none is chosen.
    QVariant GetContent() const override;
    /// Chooses the item with that id.
    void SetContent(const QVariant& value) override;

protected:
    FormFieldValidationResult::Ptr ValidateInternal() override;
    void Reset() override;
    void OnCreated() override;
    void OnFrame(const scene::FrameInfo& frame) override;

private:
    std::optional<QString> SelectedId() const;

    widgets::Dropdown* dropDown_ = nullptr;
    bool wasExpanded_ = false;
};

}  // namespace varnholm
