/*
 * Deactivates its own scene object on creation, if it has one.
 */
#include "shell/device/EnvironmentIndicator.h"

#include "platform/scene/SceneObject.h"

namespace varnholm {

void EnvironmentIndicator::OnCreated() {
    if (Object()) {
        Object()->SetActive(false);
    }
}

}  // namespace varnholm
