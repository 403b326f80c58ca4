/*
 * Checks the layout arithmetic as pure functions, without a scene: Sizing decides how children are
 * sized and stretched on the two axes, and FitToChildren works out the size of a layout from its
 * measured children.
 */
#include "ui/layout/LayoutRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace varnholm {
namespace {

// Used as a maximum that no size in these tests reaches.
constexpr float kHuge = std::numeric_limits<float>::max();

TEST(LayoutRulesTest, AutoStretchesChildrenAcrossTheStackingDirection) {
    using O = StackLayoutOrientation;
    using F = ForceExpandBehavior;
    EXPECT_EQ(LayoutRules::Sizing(O::Vertical, F::Auto, F::Auto, false, false),
              (ChildSizing{true, true, false, false}));
    EXPECT_EQ(LayoutRules::Sizing(O::Horizontal, F::Auto, F::Auto, false, false),
              (ChildSizing{false, false, true, true}));
    // Explicit behaviours win over the orientation: this vertical stack stretches along its own
    // direction and not across it.
    EXPECT_EQ(LayoutRules::Sizing(O::Vertical, F::Disabled, F::Enabled, false, true),
              (ChildSizing{false, false, true, true}));
    EXPECT_EQ(LayoutRules::Sizing(O::Horizontal, F::Disabled, F::Disabled, true, false),
              (ChildSizing{true, false, false, false}));
}

TEST(LayoutRulesTest, AFittedLayoutSumsItsChildrenAlongTheStack) {
    const std::vector<MeasuredChild> column{{10, 40}, {10, 60}, {10, 100}};
    // The rows give 40 + 60 + 100 = 200, two gaps add 20 and the padding 5 + 15, so 240. The width
    // is not fitted and stays 375.
    const Size2D columnSize = LayoutRules::FitToChildren(column, StackLayoutOrientation::Vertical, {0, 0, 5, 15}, 10,
                                                         false, true, {375, 0}, {0, 0}, {kHuge, kHuge});
    EXPECT_EQ(columnSize, (Size2D{375, 240}));

    const std::vector<MeasuredChild> row{{40, 10}, {99, 10, 60, -1}};  // the second declares 60
    // 40 + 10 + 60 = 110: the declared 60 replaces the measured 99.
    const Size2D rowSize = LayoutRules::FitToChildren(row, StackLayoutOrientation::Horizontal, {}, 10, true, false,
                                                      {0, 44}, {0, 0}, {kHuge, kHuge});
    EXPECT_EQ(rowSize, (Size2D{110, 44}));

    // The children need 110 and the maximum width is 0, but the minimum of 120 decides.
    const Size2D pinned = LayoutRules::FitToChildren(row, StackLayoutOrientation::Horizontal, {}, 10, true, false,
                                                     {0, 44}, {120, 0}, {0, kHuge});
    EXPECT_EQ(pinned.width, 120);
    // Without children the given size comes back unchanged, even with both axes fitted.
    EXPECT_EQ(LayoutRules::FitToChildren({}, StackLayoutOrientation::Vertical, {}, 0, true, true, {7, 8}, {}, {}),
              (Size2D{7, 8}));
}

}  // namespace
}  // namespace varnholm
