#pragma once

#include "platform/widgets/Dropdown.h"

#include <QString>

namespace varnholm {

/// Chooses a drop-down list's item by its id, and clears the choice back to the list's caption.
class DropdownSelection : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Dropdown* dropdown MEMBER dropdown_ REQUIRED)

public:
    /// Selects the first item with this id (exact text); an id that no item has changes nothing.
    /// The selection-changed event is raised only for another index than the selected one.
    void Select(const QString& itemId);
    /// Shows the caption the list had at first; the selected index stays as it was.
    void Reset();

protected:
    void OnCreated() override;

private:
    widgets::Dropdown* dropdown_ = nullptr;
    QString initialText_;
};

}  // namespace varnholm
