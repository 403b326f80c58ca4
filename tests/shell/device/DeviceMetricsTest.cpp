#include "shell/device/DeviceMetrics.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace DeviceMetrics;

TEST(DeviceMetricsTest, NarrowScreensScaleByWidthOthersByHeight) {
    EXPECT_EQ(CanvasMatch({1080, 2340}), 0.0);
    EXPECT_EQ(CanvasMatch({1536, 2048}), 1.0);
    EXPECT_DOUBLE_EQ(ScaleFactor({1080, 2340}), 1080 / 375.0);  // the scale the canvas really has
    EXPECT_DOUBLE_EQ(ScaleFactor({1536, 2048}), 2048 / 667.0);
    EXPECT_DOUBLE_EQ(ScaleFactor({750, 1334}), 2.0);
}

TEST(DeviceMetricsTest, StatusStripIs25DensityIndependentPixels) {
    EXPECT_DOUBLE_EQ(StatusBarHeightInPixels(480), 75);
}

TEST(DeviceMetricsTest, SafeAreaInsetsKeepTopAndBottomApart) {
    // 750 x 1334 at scale 2: a 88-pixel notch at the top, a 68-pixel home bar at the bottom.
    const QSizeF screen(750, 1334);
    const QRectF safe(0, 68, 750, 1334 - 68 - 88);
    const SafeAreaInsets insets = Insets(screen, safe);
    EXPECT_DOUBLE_EQ(insets.top, 44);
    EXPECT_DOUBLE_EQ(insets.bottom, 34);
    const RectOffsets offsets = SafeAreaRectOffsets(screen, safe);
    EXPECT_DOUBLE_EQ(offsets.bottom, 34);
    EXPECT_DOUBLE_EQ(offsets.top, -44);
    const RectOffsets plain = SafeAreaRectOffsets(screen, QRectF(0, 0, 750, 1334));
    EXPECT_DOUBLE_EQ(plain.top, -30);  // never less than 30 at the top
    EXPECT_DOUBLE_EQ(plain.bottom, 0);
}

}  // namespace
}  // namespace varnholm
