/*
 * Runs the ordinary grid layout and, when dynamic cells are on, resizes the cells in a frame
 * callback from what the child layout groups prefer. Only the pass for the start axis schedules
 * this. The pending flag stays set from scheduling until the callback ends, so repeated passes in
 * between share one adjustment.
 */
#include "ui/layout/GridLayoutGroupExtended.h"

#include "platform/layout/LayoutGroup.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace varnholm {

void GridLayoutGroupExtended::SetUseDynamicCellSize(bool use) {
    if (use != useDynamicCellSize_) {
        useDynamicCellSize_ = use;
        SetDirty();
        emit changed();
    }
}

void GridLayoutGroupExtended::SetLayoutHorizontal() {
    GridLayoutGroup::SetLayoutHorizontal();
    if (StartAxis() == HorizontalAxis) {
        AdjustCellSize(scene::Axis::X);
    }
}

void GridLayoutGroupExtended::SetLayoutVertical() {
    GridLayoutGroup::SetLayoutVertical();
    if (StartAxis() == VerticalAxis) {
        AdjustCellSize(scene::Axis::Y);
    }
}

void GridLayoutGroupExtended::AdjustCellSize(scene::Axis axis) {
    if (!useDynamicCellSize_ || adjustmentPending_ || !GetScene()) {
        return;
    }
    adjustmentPending_ = true;
    // Disposing its own subscription first turns this per-frame callback into a one-shot.
    adjustment_ = GetScene()->Frames().EveryFrame([this, axis](const scene::FrameInfo&) {
        adjustment_.Dispose();
        double largest = 0;
        bool any = false;
        // Children without a LayoutGroup do not count, and if none has one the cell size stays.
        // For axis X, a cell of 100 by 50 and children preferring heights 40 and 64 give 100 by
        // 64.
        for (scene::SceneObject* child : Object()->Children()) {
            if (auto* group = child->GetComponent<layout::LayoutGroup>()) {
                any = true;
                largest =
                    std::max(largest, axis == scene::Axis::X ? group->PreferredHeight() : group->PreferredWidth());
            }
        }
        if (any) {
            const QPointF cell = CellSize();
            SetCellSize(axis == scene::Axis::X ? QPointF(cell.x(), largest) : QPointF(largest, cell.y()));
        }
        adjustmentPending_ = false;
    });
}

}  // namespace varnholm
