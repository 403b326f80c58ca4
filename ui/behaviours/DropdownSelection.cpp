/*
 * Turns an item id into an index for the drop-down, and puts back the caption remembered at
 * creation or translated from a key.
 */
#include "ui/behaviours/DropdownSelection.h"

#include "ui/controls/ControlTexts.h"

#include "platform/widgets/TextElement.h"

namespace varnholm {

void DropdownSelection::OnCreated() {
    if (widgets::TextElement* caption = dropdown_->Caption()) {
        // Read at creation, before Reset can need it to replace a chosen item's text.
        initialText_ = caption->Text();
    }
}

QString DropdownSelection::InitialText() const {
    return initialTextKey_.isEmpty() ? initialText_ : ControlTexts::Translate(initialTextKey_);
}

void DropdownSelection::Select(const QString& itemId) {
    const QList<widgets::Dropdown::Option>& options = dropdown_->Options();
    for (int index = 0; index < options.size(); ++index) {
        if (options[index].id != itemId) {
            continue;
        }
        if (index != dropdown_->Value()) {
            dropdown_->SetValue(index);
        } else {
            // Reset leaves the index standing, so choosing the same item again afterwards comes
            // through here, without the event.
            dropdown_->SetValueWithoutNotify(index);
        }
        return;
    }
}

void DropdownSelection::Reset() {
    dropdown_->ClearSelection();
    if (widgets::TextElement* caption = dropdown_->Caption()) {
        caption->SetText(InitialText());
    }
}

}  // namespace varnholm
