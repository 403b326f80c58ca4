/*
 * Builds the desktop implementation of each device service in the constructor and hands the set
 * out behind the DeviceServices interface. The useTheSystem option goes to the services that can
 * either act on the real desktop or work from test values.
 */
#include "platform/device/desktop/DesktopDeviceServices.h"

namespace varnholm::device {

DesktopDeviceServices::DesktopDeviceServices(const DeviceOptions& options) {
    // Held as DesktopPush until the feed is attached, because FeedFrom is not part of PushService.
    // An attached feed still waits for Start before it sends a request.
    auto push = std::make_unique<DesktopPush>();
    if (!options.pushQueue.isEmpty()) {
        push->FeedFrom(options.pushQueue);
    }
    push_ = std::move(push);
    analytics_ = std::make_unique<DesktopAnalytics>();
    vibration_ = std::make_unique<DesktopVibration>();
    systemBars_ = std::make_unique<DesktopSystemBars>();
    keyboard_ = std::make_unique<DesktopKeyboard>();
    safeArea_ = std::make_unique<DesktopSafeArea>();
    reachability_ = std::make_unique<DesktopReachability>(options.useTheSystem);
    compass_ = std::make_unique<DesktopCompass>();
    addressOpener_ = std::make_unique<DesktopAddressOpener>(options.useTheSystem);
    appLifecycle_ = std::make_unique<DesktopAppLifecycle>(options.useTheSystem);
    appInfo_ = std::make_unique<DesktopAppInfo>();
    screenOrientation_ = std::make_unique<DesktopScreenOrientation>();
    location_ = std::make_unique<DesktopLocation>(options.useTheSystem);
}

std::unique_ptr<DeviceServices> CreateDeviceServices(const DeviceOptions& options) {
    return std::make_unique<DesktopDeviceServices>(options);
}

}  // namespace varnholm::device
