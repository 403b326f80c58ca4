/*
 * Drives the lift calculation frame by frame without a scene: callbacks supply the scale, the
 * current offset and field heights, and moveTo records where the content goes. Each OnFrame call
 * describes the keyboard and the selection of one frame, and the lift keeps state between calls.
 * The tests therefore depend on the order of frames and count moves as well as checking positions.
 */
#include "shell/device/KeyboardLift.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

class KeyboardLiftTest : public ::testing::Test {
protected:
    // The callbacks read members declared after lift, which are not yet initialised when it is
    // built, so none of them may run during construction.
    KeyboardLift lift{{
        .scaleFactor = [] { return 1600.0 / 667.0; },
        .rootOffset = [this] { return root; },
        .restingFieldHeight = [this](QObject* field) { return heights.at(field); },
        .moveTo =
            [this](double y) {
                root = y;
                ++moves;
            },
    }};
    double root = 0;
    int moves = 0;
    QObject low;
    QObject high;
    QObject button;
    // Heights are looked up with at(), which throws for an unlisted object, so measuring a null
    // selection would fail the test.
    std::map<QObject*, double> heights{{&low, 100}, {&high, 500}, {&button, 200}};
};

TEST_F(KeyboardLiftTest, LiftsTheFieldSixtyUnitsAboveTheKeyboard) {
    lift.OnFrame({.keyboardVisible = true, .keyboardPixels = 120, .selected = &low, .selectedIsApplicableField = true});
    // 120 pixels are about 50 units at this scale, and no move is made yet.
    EXPECT_EQ(moves, 0);  // still opening
    lift.OnFrame({.keyboardVisible = true, .keyboardPixels = 800, .selected = &low, .selectedIsApplicableField = true});
    // 800 / (1600 / 667) = 333.5 units of keyboard, so the root rises to 293.5.
    EXPECT_NEAR(root, 333.5 - 100 + 60, 1e-9);
    lift.OnFrame({.keyboardVisible = true, .keyboardPixels = 800, .selected = &low, .selectedIsApplicableField = true});
    // An identical frame causes no second move.
    EXPECT_EQ(moves, 1);
}

TEST_F(KeyboardLiftTest, EachNewlyFocusedFieldIsMeasuredAnew) {
    lift.OnFrame({.keyboardVisible = true, .keyboardPixels = 800, .selected = &low, .selectedIsApplicableField = true});
    lift.OnFrame(
        {.keyboardVisible = true, .keyboardPixels = 800, .selected = &high, .selectedIsApplicableField = true});
    // 333.5 - 500 + 60 = -106.5, which is held at 0 so the content does not sink below its resting
    // place.
    EXPECT_EQ(root, 0);  // a field high enough needs no lift: the root comes down
    lift.OnFrame({.keyboardVisible = true, .keyboardPixels = 800, .selected = &low, .selectedIsApplicableField = true});
    EXPECT_NEAR(root, 293.5, 1e-9);
}

TEST_F(KeyboardLiftTest, FocusLeavingTheFieldsOrTheKeyboardClosingLowersTheContent) {
    lift.OnFrame({.keyboardVisible = true, .keyboardPixels = 800, .selected = &low, .selectedIsApplicableField = true});
    // The button has a height in the map too, so it is the applicable flag, left at its default,
    // that lowers the content.
    lift.OnFrame({.keyboardVisible = true, .keyboardPixels = 800, .selected = &button});
    EXPECT_EQ(root, 0);
    lift.OnFrame({.keyboardVisible = true, .keyboardPixels = 800, .selected = &low, .selectedIsApplicableField = true});
    EXPECT_GT(root, 0);
    lift.OnFrame({.keyboardVisible = false});
    EXPECT_EQ(root, 0);
    // Taken once the content is down, to show that further closed frames do not call moveTo again.
    const int settled = moves;
    lift.OnFrame({.keyboardVisible = false});
    EXPECT_EQ(moves, settled);
}

}  // namespace
}  // namespace varnholm
