/*
 * Clamps the scale on each resize, and in the derived guard the depth after it, writing a value
 * back only when clamping changed it.
 */
#include "shell/device/ScaleGuard.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace varnholm {

void ScaleGuard::Guard() {
    if (!Object()) {
        return;
    }
    const QPointF scale = Object()->LocalScale();
    // std::clamp is undefined when the lower limit exceeds the upper, so the upper is raised first
    // and the minimum wins: limits of 2 and 1 give 2.
    const QPointF clamped(std::clamp(scale.x(), _minScale.x(), std::max(_minScale.x(), _maxScale.x())),
                          std::clamp(scale.y(), _minScale.y(), std::max(_minScale.y(), _maxScale.y())));
    if (clamped != scale) {
        Object()->SetLocalScale(clamped);
    }
}

void TransformGuard::Guard() {
    ScaleGuard::Guard();
    if (!Object()) {
        return;
    }
    // The depth is the item's stacking value: it decides what draws over what.
    const double z = Object()->z();
    const double clamped = std::clamp(z, _minZPosition, std::max(_minZPosition, _maxZPosition));
    if (clamped != z) {
        Object()->setZ(static_cast<qreal>(clamped));
    }
}

}  // namespace varnholm
