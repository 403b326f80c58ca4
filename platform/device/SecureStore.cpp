/*
 * Defines the interface's destructor out of line, in a single translation unit.
 */
#include "platform/device/SecureStore.h"

namespace varnholm::device {

SecureStore::~SecureStore() = default;

}  // namespace varnholm::device
