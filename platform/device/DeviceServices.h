#pragma once

#include "platform/device/AddressOpener.h"
#include "platform/device/AnalyticsSdk.h"
#include "platform/device/AppInfo.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/Compass.h"
#include "platform/device/Keyboard.h"
#include "platform/device/Location.h"
#include "platform/device/PushService.h"
#include "platform/device/Reachability.h"
#include "platform/device/SafeArea.h"
#include "platform/device/ScreenOrientation.h"
#include "platform/device/SystemBars.h"
#include "platform/device/Vibration.h"

#include <QUrl>

#include <memory>

namespace varnholm::device {

/// How the device services are made.
struct DeviceOptions {
    /// False for tests and journeys: the services neither read nor act on the real system.
    /// Addresses and moves to the background are only recorded, and the network state is as set.
    bool useTheSystem = true;
    /// Where a build without a push provider takes its device token and notifications from (the
    /// sandbox's push queue, ending with "/"); when empty only a test hands them over.
    QUrl pushQueue;
};

/// The set of device services, owned by the app object; there is no global instance.
class DeviceServices {
public:
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;
    virtual ~DeviceServices();

    device::PushService& Push() const { return *push_; }
    device::AnalyticsSdk& Analytics() const { return *analytics_; }
    device::Vibration& Vibration() const { return *vibration_; }
    device::SystemBars& SystemBars() const { return *systemBars_; }
    device::Keyboard& Keyboard() const { return *keyboard_; }
    device::SafeArea& SafeArea() const { return *safeArea_; }
    device::Reachability& Reachability() const { return *reachability_; }
    device::Compass& Compass() const { return *compass_; }
    device::AddressOpener& AddressOpener() const { return *addressOpener_; }
    device::AppLifecycle& AppLifecycle() const { return *appLifecycle_; }
    device::AppInfo& AppInfo() const { return *appInfo_; }
    device::ScreenOrientation& ScreenOrientation() const { return *screenOrientation_; }
    device::Location& Location() const { return *location_; }

protected:
    DeviceServices() = default;

    std::unique_ptr<device::PushService> push_;
    std::unique_ptr<device::AnalyticsSdk> analytics_;
    std::unique_ptr<device::Vibration> vibration_;
    std::unique_ptr<device::SystemBars> systemBars_;
    std::unique_ptr<device::Keyboard> keyboard_;
    std::unique_ptr<device::SafeArea> safeArea_;
    std::unique_ptr<device::Reachability> reachability_;
    std::unique_ptr<device::Compass> compass_;
    std::unique_ptr<device::AddressOpener> addressOpener_;
    std::unique_ptr<device::AppLifecycle> appLifecycle_;
    std::unique_ptr<device::AppInfo> appInfo_;
    std::unique_ptr<device::ScreenOrientation> screenOrientation_;
    std::unique_ptr<device::Location> location_;
};

/// Makes the services of the device this build is for (the implementation that CMake picked).
std::unique_ptr<DeviceServices> CreateDeviceServices(const DeviceOptions& options = {});

}  // namespace varnholm::device
