/*
 * Recomputes the row's spacing whenever the view manager reports an aspect ratio, for as long as
 * the component is shown. The arithmetic lives in HorizontalSpacing; this code feeds it the child
 * count, the reference width and the paddings.
 */
#include "ui/behaviours/HorizontalScrollSpacer.h"

#include "shell/navigation/ViewManager.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace varnholm {

void HorizontalScrollSpacer::OnShown() {
    const auto manager = ViewManager::Instance();
    if (!manager || !GetScene()) {
        return;
    }
    // One frame after each new aspect ratio, once the row has its new width.
    manager->AspectRatio().Subscribe(following_, [this](const double&) {
        nextFrame_ = GetScene()->Frames().EveryFrame([this](const scene::FrameInfo&) {
            // EveryFrame would go on repeating, so the first call ends it.
            nextFrame_.Dispose();
            CalculateSpacing();
        });
    });
}

void HorizontalScrollSpacer::OnHidden() {
    following_.Clear();
    nextFrame_.Dispose();
}

// A successful check also applies the spacing to the row, so this is more than a query.
bool HorizontalScrollSpacer::CanShowAll(int icons, double screenWidth) {
    const double left = parentLayout_ ? parentLayout_->PaddingLeft() : 0;
    const double right = parentLayout_ ? parentLayout_->PaddingRight() : 0;
    float spread = 0;
    if (!spacing_.CanShowAll(icons, float(screenWidth), float(left), float(right), spread)) {
        return false;
    }
    row_->SetSpacing(spread);
    return true;
}

void HorizontalScrollSpacer::CalculateSpacing() {
    const int icons = row_->Object()->ChildCount();
    if (icons < 2) {
        return;
    }
    const double width = referenceRect_->Size().x();
    if (CanShowAll(icons, width)) {
        return;
    }
    const double left = parentLayout_ ? parentLayout_->PaddingLeft() : 0;
    const double right = parentLayout_ ? parentLayout_->PaddingRight() : 0;
    // With the default sizes, 5 icons in 360 units and paddings of 16 would get (360 - 32 - 300) /
    // 4 = 7, below the minimum of 12. The row then takes (360 - 16 - 270) / 4 = 18.5.
    row_->SetSpacing(spacing_.Calculate(icons, float(width), float(left), float(right), float(row_->Spacing())));
}

}  // namespace varnholm
