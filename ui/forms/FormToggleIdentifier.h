#pragma once

#include "platform/scene/Component.h"

namespace varnholm {

/// Names the value that a toggle of a toggle-group field stands for.
class FormToggleIdentifier : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)

public:
    QString id;
};

}  // namespace varnholm
