/*
 * Gives typed access to the desktop services that the constructor creates. The inherited members
 * hold them as interfaces, and each accessor casts its own member back to the concrete desktop
 * class through Get. The returned references point at services held by this object, so they must
 * not be kept beyond its lifetime.
 */
#pragma once

#include "platform/device/DeviceServices.h"
#include "platform/device/desktop/DesktopAddressOpener.h"
#include "platform/device/desktop/DesktopAnalytics.h"
#include "platform/device/desktop/DesktopAppInfo.h"
#include "platform/device/desktop/DesktopAppLifecycle.h"
#include "platform/device/desktop/DesktopCompass.h"
#include "platform/device/desktop/DesktopKeyboard.h"
#include "platform/device/desktop/DesktopLocation.h"
#include "platform/device/desktop/DesktopPush.h"
#include "platform/device/desktop/DesktopReachability.h"
#include "platform/device/desktop/DesktopSafeArea.h"
#include "platform/device/desktop/DesktopScreenOrientation.h"
#include "platform/device/desktop/DesktopSystemBars.h"
#include "platform/device/desktop/DesktopVibration.h"

namespace varnholm::device {

/// The desktop's device services. Through this type a test or the sandbox reaches each one's
/// setters and records; through DeviceServices the app sees only the interfaces.
class DesktopDeviceServices final : public DeviceServices {
public:
    // The options are read only while the services are built, so changing them afterwards has no
    // effect.
    explicit DesktopDeviceServices(const DeviceOptions& options = {});

    // Inside this class a name such as Compass means the accessor, not the interface type. Get
    // deduces the interface from its argument, so that type need not be spelled out here.
    DesktopPush& Push() const { return Get<DesktopPush>(*push_); }
    DesktopAnalytics& Analytics() const { return Get<DesktopAnalytics>(*analytics_); }
    DesktopVibration& Vibration() const { return Get<DesktopVibration>(*vibration_); }
    DesktopSystemBars& SystemBars() const { return Get<DesktopSystemBars>(*systemBars_); }
    DesktopKeyboard& Keyboard() const { return Get<DesktopKeyboard>(*keyboard_); }
    DesktopSafeArea& SafeArea() const { return Get<DesktopSafeArea>(*safeArea_); }
    DesktopReachability& Reachability() const { return Get<DesktopReachability>(*reachability_); }
    DesktopCompass& Compass() const { return Get<DesktopCompass>(*compass_); }
    DesktopAddressOpener& AddressOpener() const { return Get<DesktopAddressOpener>(*addressOpener_); }
    DesktopAppLifecycle& AppLifecycle() const { return Get<DesktopAppLifecycle>(*appLifecycle_); }
    DesktopAppInfo& AppInfo() const { return Get<DesktopAppInfo>(*appInfo_); }
    DesktopScreenOrientation& ScreenOrientation() const { return Get<DesktopScreenOrientation>(*screenOrientation_); }
    DesktopLocation& Location() const { return Get<DesktopLocation>(*location_); }

private:
    // The members were made here as exactly these types.
    template <class Concrete, class Interface>
    static Concrete& Get(Interface& service) {
        // static_cast checks nothing at run time: if the constructor made another type for a
        // member, this would still compile and the access would be undefined. Change the
        // make_unique there and the accessor here together. For DesktopLocation, whose first base
        // is QObject, the cast also adjusts the address.
        return static_cast<Concrete&>(service);
    }
};

}  // namespace varnholm::device
