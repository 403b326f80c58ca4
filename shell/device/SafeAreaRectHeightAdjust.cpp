/*
 * Adds the top inset to the height on creation and keeps the width; the change is relative, so
 * running it twice would add the inset twice.
 */
#include "shell/device/SafeAreaRectHeightAdjust.h"

#include "platform/scene/SceneObject.h"
#include "shell/device/DeviceContext.h"

namespace varnholm {

void SafeAreaRectHeightAdjust::OnCreated() {
    const auto device = DeviceContext::Current();
    if (!device || !Object()) {
        return;
    }
    const QPointF size = Object()->SizeDelta();
    Object()->SetSizeDelta({size.x(), size.y() + device->Insets().top});
}

}  // namespace varnholm
