#pragma once

#include "platform/layout/GridLayoutGroup.h"
#include "platform/rx/Disposable.h"

namespace varnholm {

/// A grid whose cells, with `useDynamicCellSize`, take the size their contents ask for across the
/// start axis: rows as high as the tallest child's layout, or columns as wide as the widest.
class GridLayoutGroupExtended : public layout::GridLayoutGroup {
    Q_OBJECT
    Q_PROPERTY(bool useDynamicCellSize READ UseDynamicCellSize WRITE SetUseDynamicCellSize NOTIFY changed)

public:
    bool UseDynamicCellSize() const { return useDynamicCellSize_; }
    void SetUseDynamicCellSize(bool use);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void OnDestroying() override { adjustment_.Dispose(); }

private:
    /// At the end of the frame, once the children are laid out, sizes the cells from them.
    void AdjustCellSize(scene::Axis axis);

    bool useDynamicCellSize_ = false;
    bool adjustmentPending_ = false;
    rx::Disposable adjustment_;
};

}  // namespace varnholm
