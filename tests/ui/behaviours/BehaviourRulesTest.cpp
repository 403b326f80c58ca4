/*
 * Checks three small rules for controls: which scroll dot is lit, how far apart icons stand, and
 * how a number selector keeps within its bounds. The first two are calculated from their arguments
 * alone, while the selector holds a value and publishes its changes on streams that Init replaces.
 */
#include "ui/behaviours/HorizontalSpacing.h"
#include "ui/behaviours/NumberSelectorModel.h"
#include "ui/behaviours/ScrollPositionDots.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

TEST(BehaviourRulesTest, ScrollDotsKeepTheMiddleDotForTheLongStretch) {
    std::vector<int> active;
    for (int index = 0; index < 20; ++index) {
        active.push_back(ScrollPositionDots::ActiveDot(index, 20));
    }
    // Of 20 positions the first three and last three have a dot each; 3 to 16 share the middle
    // one, so 17 lights dot 4.
    EXPECT_EQ(active, (std::vector<int>{0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 5, 6}));
    EXPECT_EQ(ScrollPositionDots::DotCount(20), 7);
    EXPECT_EQ(ScrollPositionDots::DotCount(5), 5);
    EXPECT_EQ(ScrollPositionDots::ActiveDot(4, 5), 4);
}

TEST(BehaviourRulesTest, IconRowSpreadsWhenAllFitAndShowsFourAndAHalfOtherwise) {
    const HorizontalSpacing spacing;
    // Four icons of 60 take 240 and the margins 32, leaving 496 for three gaps, about 165 each.
    EXPECT_FLOAT_EQ(spacing.Calculate(4, 768, 16, 16, 0), (768 - 32 - 240) / 3.0f);  // beyond 40
    const float narrow = spacing.Calculate(8, 375, 16, 16, 0);
    // (375 - 16 - 270) / 4 = 22.25, which lies within the limits of 12 and 40.
    EXPECT_FLOAT_EQ(narrow, std::clamp((375 - 16 - 60 * 4.5f) / 4, 12.0f, 40.0f));
    // One icon has no gap to work out, so the last argument comes back.
    EXPECT_EQ(spacing.Calculate(1, 375, 16, 16, 7), 7);
}

TEST(BehaviourRulesTest, NumberSelectorStaysWithinItsBounds) {
    NumberSelectorModel selector;
    selector.Init(1, 1, 5);
    std::vector<int> ups;
    auto subscription = selector.IncreaseStream().Subscribe([&](const int& v) { ups.push_back(v); });
    EXPECT_FALSE(selector.MoreThanMinimum());
    selector.Decrease();
    EXPECT_EQ(selector.Value(), 1);
    for (int i = 0; i < 6; ++i) {
        selector.Increase();
    }
    // Six increases from 1 publish four values; the two at the maximum publish nothing.
    EXPECT_EQ(ups, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_FALSE(selector.LessThanMaximum());
    selector.Clear();
    EXPECT_EQ(selector.Value(), 1);
    selector.Init(3, 0, 9);  // a new start drops the old streams' subscribers
    selector.Increase();
    EXPECT_EQ(ups.size(), 4u);
    selector.ResetCurrentNumber();
    EXPECT_EQ(selector.Value(), 0);
}

}  // namespace
}  // namespace varnholm
