#include "shell/device/DeviceMetrics.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace DeviceMetrics;

TEST(DeviceMetricsTest, StatusStripIs25DensityIndependentPixels) {
    EXPECT_DOUBLE_EQ(StatusBarHeightInPixels(480), 75);
}

TEST(DeviceMetricsTest, SafeAreaInsetsKeepTopAndBottomApart) {
    // 750 x 1334 at scale 2: a 88-pixel notch at the top, a 68-pixel home bar at the bottom.
    const QSizeF screen(750, 1334);
    const QRectF safe(0, 68, 750, 1334 - 68 - 88);
    const SafeAreaInsets insets = Insets(screen, safe, 2);
    EXPECT_DOUBLE_EQ(insets.top, 44);
    EXPECT_DOUBLE_EQ(insets.bottom, 34);
    const SafeAreaInsets plain = Insets(screen, QRectF(0, 0, 750, 1334), 2);
    EXPECT_DOUBLE_EQ(plain.top, 0);
    EXPECT_DOUBLE_EQ(plain.bottom, 0);
}

}  // namespace
}  // namespace varnholm
