/*
 * Reads the device through the callbacks and services it was given, asking again at each call and
 * using neutral values where a callback is unset.
 */
#include "shell/device/DeviceContext.h"

#include "shell/util/ManagerRegistry.h"

namespace varnholm {

std::shared_ptr<DeviceContext> DeviceContext::Current() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    return registry ? registry->Find<DeviceContext>() : nullptr;
}

double DeviceContext::ScaleFactor() const {
    const double scale = screen_.scale ? screen_.scale() : 1.0;
    // A zero or negative scale becomes 1, so callers can divide by the result.
    return scale > 0 ? scale : 1.0;
}

DeviceMetrics::SafeAreaInsets DeviceContext::Insets() const {
    const QSizeF screen = ScreenPixels();
    return DeviceMetrics::Insets(screen, services_.SafeArea().Rect(screen), ScaleFactor());
}

}  // namespace varnholm
