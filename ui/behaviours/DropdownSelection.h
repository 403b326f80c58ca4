#pragma once

#include "platform/widgets/Dropdown.h"

#include <QString>

namespace varnholm {

/// Chooses a drop-down list's item by its id, and clears the choice back to the list's caption.
class DropdownSelection : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Dropdown* dropdown MEMBER dropdown_ REQUIRED)
    Q_PROPERTY(QString initialTextKey MEMBER initialTextKey_)

public:
    widgets::Dropdown* Dropdown() const { return dropdown_; }
    /// Selects the first item with this id (exact text); an id that no item has changes nothing.
    /// The selection-changed event is raised only for another index than the selected one.
    void Select(const QString& itemId);
    /// Leaves no item selected and shows the caption the list had at first; the selected index
    /// stays as it was.
    void Reset();

protected:
    void OnCreated() override;

private:
    QString InitialText() const;

    widgets::Dropdown* dropdown_ = nullptr;
    /// When set, the caption is this key's text in the language loaded at the time of the reset.
    QString initialTextKey_;
    QString initialText_;
};

}  // namespace varnholm
