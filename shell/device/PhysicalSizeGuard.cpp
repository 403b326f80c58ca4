/*
 * Measures the rectangle in inches on each resize and, when an adjusted axis is out of tolerance,
 * writes one corrected length to all four sizes of the layout element.
 */
#include "shell/device/PhysicalSizeGuard.h"

#include "platform/scene/SceneObject.h"
#include "shell/device/DeviceContext.h"

#include <cmath>

namespace varnholm {

void PhysicalSizeGuard::OnResized() {
    const auto device = DeviceContext::Current();
    if (!device || !Object() || !_layoutElement) {
        return;
    }
    const double dpi = device->Dpi() > 0 ? device->Dpi() : _defaultDPI;
    const QPointF size = Object()->Size();
    const double widthInches = size.x() * device->ScaleFactor() / dpi;
    const double heightInches = size.y() * device->ScaleFactor() / dpi;
    const bool widthOff = _adjustWidth && std::abs(widthInches - _targetWidthInches) > _allowedDiffInches;
    const bool heightOff = _adjustHeight && std::abs(heightInches - _targetHeightInches) > _allowedDiffInches;
    // A height of zero must stop here, because the correction below divides by it.
    if ((!widthOff && !heightOff) || heightInches <= 0) {
        return;
    }
    // At scale 2 and 200 dpi a height of 150 units is 1.5 inches; for a 1 inch target the
    // correction is 50, which leaves 100 units if the size delta is also 150.
    const double correction = _adjustHeight ? size.y() * (1 - _targetHeightInches / heightInches) : 0;
    const double target = Object()->SizeDelta().y() - correction;
    _layoutElement->SetMinHeight(target);
    _layoutElement->SetPreferredHeight(target);
    // Only the height has a rule; the width takes the same value, which keeps a square icon square.
    _layoutElement->SetMinWidth(target);
    _layoutElement->SetPreferredWidth(target);
}

}  // namespace varnholm
