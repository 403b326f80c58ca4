#pragma once

#include "platform/scene/Component.h"
#include "shell/localisation/LocalizedTextLabel.h"

namespace varnholm {

/// A section title between groups of side-menu entries: it shows the text of its key.
class SideMenuSection : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::LocalizedTextLabel* localizer MEMBER localizer REQUIRED)

public:
    void Init(const QString& sectionKey);
    QString SectionKey() const { return _sectionKey; }

    LocalizedTextLabel* localizer = nullptr;

private:
    QString _sectionKey;
};

}  // namespace varnholm
