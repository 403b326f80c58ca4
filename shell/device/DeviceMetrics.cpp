/*
 * Pure arithmetic from device pixels to pixel heights and canvas-unit insets; it keeps no state.
 */
#include "shell/device/DeviceMetrics.h"

#include <algorithm>

namespace varnholm::DeviceMetrics {

double StatusBarHeightInPixels(double dpi) {
    constexpr double kAndroidStatusBarDP = 25;
    constexpr double kAndroidReferenceDPI = 160;
    // At 320 dpi this gives 320 / 160 * 25 = 50 pixels; an unreported dpi of 0 gives 0.
    return dpi / kAndroidReferenceDPI * kAndroidStatusBarDP;
}

SafeAreaInsets Insets(QSizeF screenPixels, QRectF safeArea, double scale) {
    if (scale <= 0) {
        return {};
    }
    // The safe area's y runs upwards from the screen's bottom edge.
    SafeAreaInsets insets;
    insets.left = std::max(0.0, safeArea.left()) / scale;
    insets.right = std::max(0.0, screenPixels.width() - (safeArea.left() + safeArea.width())) / scale;
    // With y running upwards, top() is the lower edge: at scale 2, a value of 68 gives a bottom
    // inset of 34.
    insets.bottom = std::max(0.0, safeArea.top()) / scale;
    insets.top = std::max(0.0, screenPixels.height() - (safeArea.top() + safeArea.height())) / scale;
    return insets;
}

}  // namespace varnholm::DeviceMetrics
