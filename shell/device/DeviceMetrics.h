#pragma once

#include <QRectF>
#include <QSizeF>

namespace varnholm {

/// Conversions between the device's pixels and canvas units.
namespace DeviceMetrics {

/// The Android status strip: 25 density-independent pixels.
double StatusBarHeightInPixels(double dpi);

/// Insets of the safe area in canvas units, each at least 0. `safeArea` is in pixels measured
/// from the bottom left; `scale` is the canvas's pixels per unit.
struct SafeAreaInsets {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};
SafeAreaInsets Insets(QSizeF screenPixels, QRectF safeArea, double scale);

}  // namespace DeviceMetrics

}  // namespace varnholm
