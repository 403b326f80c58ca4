#pragma once

#include <QRectF>
#include <QSizeF>

namespace varnholm {

/// The canvas scaling rule and the conversions between pixels and canvas units. The canvas is laid
/// out on a 375 x 667 reference: a screen narrower than that shape scales by width, any other by height.
namespace DeviceMetrics {

inline constexpr double kReferenceWidth = 375;
inline constexpr double kReferenceHeight = 667;

/// 0 (scale by width) when the screen is narrower than 375:667, else 1 (scale by height).
double CanvasMatch(QSizeF screenPixels);

/// Pixels per canvas unit, as the canvas really is scaled.
double ScaleFactor(QSizeF screenPixels);

/// The Android status strip: 25 density-independent pixels.
double StatusBarHeightInPixels(double dpi);

/// Insets of the safe area in canvas units. `safeArea` is in pixels measured from the bottom left.
struct SafeAreaInsets {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};
SafeAreaInsets Insets(QSizeF screenPixels, QRectF safeArea);

/// Offsets for a rectangle that keeps to the safe area: the top at least 30 units down.
struct RectOffsets {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};
RectOffsets SafeAreaRectOffsets(QSizeF screenPixels, QRectF safeArea);

}  // namespace DeviceMetrics

}  // namespace varnholm
