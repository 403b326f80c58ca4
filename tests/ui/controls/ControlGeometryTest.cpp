/*
 * Checks the pure calculations behind tabs, sprite sheets and input fields with plain numbers,
 * without a scene or widgets. Limits get most of the cases: a single page, no pages, scrolling too
 * far, and rectangles that leave the sheet.
 */
#include "ui/controls/InputFieldLook.h"
#include "ui/controls/SpriteCut.h"
#include "ui/controls/TabPageGeometry.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

TEST(ControlGeometryTest, TabSelectionFollowsTheScrollPosition) {
    // Three pages of 375 units: the content root is 1125 wide and scrolls 750 units in all.
    const double p = TabPageGeometry::NormalisedPosition(-500, 1125, 3);
    EXPECT_NEAR(p, 0.667, 0.001);
    EXPECT_EQ(TabPageGeometry::SelectedIndex(p, 3), 1);
    EXPECT_EQ(TabPageGeometry::SelectedIndex(0.25, 3), 0);  // half way between 0 and 1: the even one
    EXPECT_EQ(TabPageGeometry::SelectedIndex(0.75, 3), 2);  // half way between 1 and 2: the even one
    // One page has nothing to scroll, so the position is 0 whatever the offset. Below, an offset
    // far past the end is held at 1.
    EXPECT_EQ(TabPageGeometry::NormalisedPosition(-100, 375, 1), 0);
    EXPECT_EQ(TabPageGeometry::NormalisedPosition(-5000, 1125, 3), 1);
    EXPECT_EQ(TabPageGeometry::BarWidth(375, 1), 375);
    EXPECT_EQ(TabPageGeometry::BarPosition(375, 1, 3), 250);
    EXPECT_EQ(TabPageGeometry::SelectedIndex(0, 0), 0);
}

TEST(ControlGeometryTest, SpriteRectanglesCountFromTheTopAndStayInsideTheSheet) {
    // The input counts y from the top and the result from the bottom: 256 - 0 - 32 = 224.
    EXPECT_EQ(CutSprite({0, 0, 32, 32}, 256, 256), (SheetRect{0, 224, 32, 32}));
    EXPECT_EQ(CutSprite({224, 224, 32, 32}, 256, 256), (SheetRect{224, 0, 32, 32}));
    // 240 + 32 = 272 runs over the edge at 256. Such a rectangle gives no result; it is not
    // trimmed.
    EXPECT_FALSE(CutSprite({240, 0, 32, 32}, 256, 256));
    EXPECT_FALSE(CutSprite({0, 240, 32, 32}, 256, 256));
    EXPECT_FALSE(CutSprite({-1, 0, 32, 32}, 256, 256));
    EXPECT_FALSE(CutSprite({0, 0, 0, 32}, 256, 256));
}

TEST(ControlGeometryTest, ValidatedFieldShowsNothingUntilFirstFocused) {
    using InputFieldLook::ValidationColor;
    EXPECT_EQ(ValidationColor(false, QStringLiteral("bad"), false, false), std::nullopt);
    EXPECT_EQ(ValidationColor(true, QString(), false, false), std::nullopt);
    // A single blank counts as text and is coloured red, while an empty string gets no colour.
    EXPECT_EQ(ValidationColor(true, QStringLiteral(" "), false, false), ColorName::RemarkRed);
    EXPECT_EQ(ValidationColor(true, QStringLiteral("ok"), false, true), ColorName::RemarkGreen);
    // The same as the green case except for the third argument, which alone removes the colour.
    EXPECT_EQ(ValidationColor(true, QStringLiteral("ok"), true, true), std::nullopt);
    EXPECT_EQ(InputFieldLook::MessageColor(std::nullopt), ColorName::DarkBlueText);
    EXPECT_EQ(InputFieldLook::LabelHeight(false, QString(), 56), 0);
    EXPECT_EQ(InputFieldLook::LabelHeight(false, QStringLiteral("ä"), 56), 42);
}

}  // namespace
}  // namespace varnholm
