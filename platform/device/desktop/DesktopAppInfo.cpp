/*
 * Takes the initial app version from the VARNHOLM_DEVICE_APP_VERSION string macro.
 */
#include "platform/device/desktop/DesktopAppInfo.h"

namespace varnholm::device {

DesktopAppInfo::DesktopAppInfo() : version_(QStringLiteral(VARNHOLM_DEVICE_APP_VERSION)) {}

}  // namespace varnholm::device
