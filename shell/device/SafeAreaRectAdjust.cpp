/*
 * Sets the rectangle's offsets from the device insets on creation; without a device or an object
 * nothing changes.
 */
#include "shell/device/SafeAreaRectAdjust.h"

#include "platform/scene/SceneObject.h"
#include "shell/device/DeviceContext.h"

#include <algorithm>

namespace varnholm {

void SafeAreaRectAdjust::OnCreated() {
    const auto device = DeviceContext::Current();
    if (!device || !Object()) {
        return;
    }
    const DeviceMetrics::SafeAreaInsets insets = device->Insets();
    // The second corner moves inward by negative offsets: top insets of 0 and 44 give -30 and -44.
    Object()->SetOffsets({insets.left, insets.bottom}, {-insets.right, -std::max(insets.top, kMinimumTop)});
}

}  // namespace varnholm
