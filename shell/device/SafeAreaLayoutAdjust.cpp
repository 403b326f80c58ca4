/*
 * On creation, finds the layout group to pad and adds the device's bottom inset to the padding it
 * already has.
 */
#include "shell/device/SafeAreaLayoutAdjust.h"

#include "platform/layout/LayoutGroup.h"
#include "platform/scene/SceneObject.h"
#include "shell/device/DeviceContext.h"

#include <cmath>

namespace varnholm {

void SafeAreaLayoutAdjust::OnCreated() {
    const auto device = DeviceContext::Current();
    // The cast gives null for an unset layout and for an object of another type; both fall back to
    // the group on this object.
    auto* group = qobject_cast<layout::LayoutGroup*>(layout);
    if (!group && Object()) {
        group = Object()->GetComponent<layout::LayoutGroup>();
    }
    if (!device || !group) {
        return;
    }
    scene::RectOffset padding = group->Padding();
    // Only whole units are added: an inset of 34.7 adds 34.
    padding.bottom += std::trunc(device->Insets().bottom);
    group->SetPadding(padding);
}

}  // namespace varnholm
