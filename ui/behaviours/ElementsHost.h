#pragma once

#include "shell/screens/ElementConfig.h"

#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace varnholm {

/// Builds a list of configured elements under its own object, in list order, the first time the
/// object becomes active. The elements share one template look-up while they are built, and each
/// element's object takes the name of its configuration resource (its template's, for a
/// configuration made in code).
class ElementsHost : public scene::Component {
    Q_OBJECT

public:
    /// The elements to build; set before the object first becomes active.
    std::vector<std::shared_ptr<ElementConfig>> Elements;

protected:
    void OnCreated() override;
};

}  // namespace varnholm
