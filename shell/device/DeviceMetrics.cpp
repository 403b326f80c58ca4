#include "shell/device/DeviceMetrics.h"

#include <algorithm>

namespace varnholm::DeviceMetrics {

double CanvasMatch(QSizeF screenPixels) {
    return screenPixels.width() * kReferenceHeight < screenPixels.height() * kReferenceWidth ? 0.0 : 1.0;
}

double ScaleFactor(QSizeF screenPixels) {
    if (screenPixels.isEmpty()) {
        return 1;
    }
    return CanvasMatch(screenPixels) == 0.0 ? screenPixels.width() / kReferenceWidth
                                            : screenPixels.height() / kReferenceHeight;
}

double StatusBarHeightInPixels(double dpi) {
    constexpr double kAndroidStatusBarDP = 25;
    constexpr double kAndroidReferenceDPI = 160;
    return dpi / kAndroidReferenceDPI * kAndroidStatusBarDP;
}

SafeAreaInsets Insets(QSizeF screenPixels, QRectF safeArea) {
    const double scale = ScaleFactor(screenPixels);
    // The safe area's y runs upwards from the screen's bottom edge.
    SafeAreaInsets insets;
    insets.left = std::max(0.0, safeArea.left()) / scale;
    insets.right = std::max(0.0, screenPixels.width() - (safeArea.left() + safeArea.width())) / scale;
    insets.bottom = std::max(0.0, safeArea.top()) / scale;
    insets.top = std::max(0.0, screenPixels.height() - (safeArea.top() + safeArea.height())) / scale;
    return insets;
}

RectOffsets SafeAreaRectOffsets(QSizeF screenPixels, QRectF safeArea) {
    const SafeAreaInsets insets = Insets(screenPixels, safeArea);
    return {insets.left, insets.bottom, -insets.right, -std::max(insets.top, 30.0)};
}

}  // namespace varnholm::DeviceMetrics
