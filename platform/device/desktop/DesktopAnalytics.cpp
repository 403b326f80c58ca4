#include "platform/device/desktop/DesktopAnalytics.h"

#include "platform/rx/ObserveOnMain.h"
#include "platform/rx/Return.h"

namespace varnholm::device {

rx::Observable<AnalyticsDependencyStatus> DesktopAnalytics::CheckDependencies() {
    // The library's real check answers later on another thread; so does this one, on main.
    return rx::Return(status_) | rx::ObserveOnMain();
}

}  // namespace varnholm::device
