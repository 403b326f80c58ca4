/*
 * Defines the destructor, which releases the services held by DeviceServices.
 */
#include "platform/device/DeviceServices.h"

namespace varnholm::device {

DeviceServices::~DeviceServices() = default;

}  // namespace varnholm::device
