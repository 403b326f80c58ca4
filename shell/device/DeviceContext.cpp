#include "shell/device/DeviceContext.h"

#include "shell/util/ManagerRegistry.h"

namespace varnholm {

std::shared_ptr<DeviceContext> DeviceContext::Current() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    return registry ? registry->Find<DeviceContext>() : nullptr;
}

DeviceMetrics::SafeAreaInsets DeviceContext::Insets() const {
    const QSizeF screen = ScreenPixels();
    return DeviceMetrics::Insets(screen, services_.SafeArea().Rect(screen));
}

}  // namespace varnholm
