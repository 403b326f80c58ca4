/*
 * Checks how waiting minutes become heights and labels on the curve, and how a time of day becomes
 * a scroll offset or a point on it. Forecast points lie 87 units apart, one per half hour, above a
 * base height of 40.
 */
#include "travel/security/CatmullRomCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace varnholm {
namespace {

TEST(CatmullRomCurveTest, ScalesToTheLargestValueCapsAtTwentyAndFloorsAtTheBase) {
    const CatmullRomCurve curve({5, 10, 25});
    // The 25 is capped at 20, so the scale is 69 / 20 = 3.45 and the third marker sits at 20 *
    // 3.45 + 40 = 109.
    EXPECT_DOUBLE_EQ(curve.Scale(), 69.0 / 20);
    ASSERT_EQ(curve.Samples().size(), 4u * 20);  // lead-in plus one segment per point
    ASSERT_EQ(curve.Markers().size(), 3u);
    EXPECT_DOUBLE_EQ(curve.Markers()[0].x(), 0);
    EXPECT_DOUBLE_EQ(curve.Markers()[2].x(), 2 * 87);
    EXPECT_DOUBLE_EQ(curve.Markers()[2].y(), 20 * 69.0 / 20 + 40);
    for (const QPointF& sample : curve.Samples()) {
        EXPECT_GE(sample.y(), 40);
    }
    // With no value above zero the scale falls back to 1, and NaN is drawn at the base height like
    // a zero.
    const CatmullRomCurve flat({0, 0, std::nan("")});
    EXPECT_DOUBLE_EQ(flat.Scale(), 1);
    for (const QPointF& marker : flat.Markers()) {
        EXPECT_DOUBLE_EQ(marker.y(), 40);
    }
    const CatmullRomCurve single({3});
    EXPECT_EQ(single.Samples().size(), 40u);
    EXPECT_EQ(single.Markers().size(), 1u);
}

TEST(CatmullRomCurveTest, LabelsScrollingAndTheBoardingPoint) {
    EXPECT_EQ(CatmullRomCurve::ConvertToTimeLabel(5), "5 min");
    EXPECT_EQ(CatmullRomCurve::ConvertToTimeLabel(2.5), "2 min");
    EXPECT_EQ(CatmullRomCurve::ConvertToTimeLabel(3.5), "4 min");
    EXPECT_EQ(CatmullRomCurve::ConvertToTimeLabel(25), "20+ min");
    const CatmullRomCurve curve(std::vector<double>(48, 4));
    // Shortly after midnight the offset is held at 0. 14:00 is step 28, and 14:30 gives 28 - 30 /
    // 30 = 27.
    EXPECT_DOUBLE_EQ(curve.ScrollOffsetForHour(QTime(0, 20)), 0);
    EXPECT_DOUBLE_EQ(curve.ScrollOffsetForHour(QTime(14, 30)), -27 * 87);
    EXPECT_DOUBLE_EQ(curve.ScrollOffsetForHour(QTime(14, 0)), -28 * 87);
    const auto boarding = curve.BoardingPoint(QTime(10, 15));
    ASSERT_TRUE(boarding.has_value());
    // 10:15 is 20.5 half-hour steps, times 20 samples each makes 410; the lead-in adds 20.
    EXPECT_NEAR(boarding->x(), curve.Samples()[430].x(), 1e-9);  // c = 410, index 430, t = 0
    EXPECT_FALSE(CatmullRomCurve({4, 4}).BoardingPoint(QTime(23, 45)).has_value());
}

}  // namespace
}  // namespace varnholm
