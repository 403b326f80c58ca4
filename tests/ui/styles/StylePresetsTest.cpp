/*
 * Pins down the default values of the style presets for buttons, labels, input fields, progress,
 * cards, calendars and tab pages. Each test creates presets and reads their fields directly,
 * without drawing anything. Plain base styles are checked beside the derived ones, to show which
 * values a preset sets itself and which it takes over.
 */
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/CalendarPickerStyle.h"
#include "ui/styles/CardStyle.h"
#include "ui/styles/InputFieldStyle.h"
#include "ui/styles/LabelStyle.h"
#include "ui/styles/ProgressStyle.h"
#include "ui/styles/TabPageStyle.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

TEST(StylePresetsTest, APresetKeepsTheButtonDefaultsItDoesNotList) {
    int clicks = 0;
    // The string is stored as TextKey and leaves Text unset. The action captures the counter by
    // reference, so the counter has to outlive the style.
    const FooterButtonStyle footer(QStringLiteral("Generic.Button.Next"), [&] { ++clicks; });
    EXPECT_EQ(footer.TextKey, QStringLiteral("Generic.Button.Next"));
    EXPECT_FALSE(footer.Text.has_value());
    EXPECT_EQ(footer.BackgroundColor, ColorName::BrightBlue);
    EXPECT_EQ(footer.ForegroundDisabledColor, ColorName::VeryBrightBlue);
    EXPECT_EQ(footer.BackgroundDisabledColor, ColorName::BrightBlueDisabled);
    EXPECT_EQ(footer.Margins, (Margins{12, 18, 12, 6}));
    EXPECT_EQ(footer.FontStyles, FontStyles::UpperCase);
    footer.OnClickAction();
    EXPECT_EQ(clicks, 1);

    const HollowBlueButtonStyle hollow;
    EXPECT_EQ(hollow.MinimumWidth, 83.0f);
    EXPECT_EQ(hollow.BorderColor, ColorName::BrightBlue);
    EXPECT_EQ(hollow.ForegroundPressedColor, ColorName::MainText);
    EXPECT_EQ(hollow.FontSize, 12);
    // The base style has no minimum width, so the 83 above must come from the preset.
    EXPECT_FALSE(ButtonStyle().MinimumWidth.has_value());

    const IconButtonStyle icon;
    EXPECT_EQ(icon.FontStyles, FontStyles::Normal);
    EXPECT_EQ(icon.IconSpacing, 5);
    EXPECT_EQ(icon.IconWidth, 21);
    EXPECT_EQ(icon.BackgroundColor, ColorName::MainText);
}

TEST(StylePresetsTest, LabelPresetsAndTheLiteralCartLabel) {
    const LabelStyle label;
    EXPECT_EQ(label.ColorName, ColorName::BackgroundDark);
    EXPECT_EQ(label.VerticalFitMode, FitMode::PreferredSize);
    EXPECT_FALSE(label.Text.has_value());
    EXPECT_FALSE(label.TextKey.has_value());

    const TitleLabelStyle title(QStringLiteral("Home.Title"), {QStringLiteral("x")});
    EXPECT_EQ(title.ColorName, ColorName::MainText);
    EXPECT_EQ(title.TextAlignment, TextAlignmentOptions::BottomLeft);
    EXPECT_EQ(title.TextParameters, QStringList{QStringLiteral("x")});

    // Unlike the title label, this preset puts its first argument into Text and leaves TextKey
    // unset, even though the string here looks like a key.
    const ShoppingCartLabelStyle cart(QStringLiteral("Cart.Total"), TextAlignmentOptions::MidlineLeft,
                                      HorizontalAlignment::Right, 14, Fonts::Medium);
    EXPECT_EQ(cart.Text, QStringLiteral("Cart.Total"));
    EXPECT_FALSE(cart.TextKey.has_value());
    EXPECT_EQ(cart.HorizontalFitMode, FitMode::PreferredSize);
    EXPECT_EQ(cart.VerticalAlignment, VerticalAlignment::Top);
}

TEST(StylePresetsTest, ControlPresetsStartWhereTheirUsersExpect) {
    // An unset optional never equals a value, so this already needs Text to be set. That differs
    // from LabelStyle, whose Text starts unset.
    EXPECT_EQ(InputFieldStyle().Text, QString());
    EXPECT_TRUE(InputFieldStyle().Text.has_value());
    EXPECT_FALSE(ProgressStyle().IsVisible);
    EXPECT_TRUE(FullScreenProgressStyle().IsVisible);
    EXPECT_TRUE(CardStyle().IsClickable);
    EXPECT_FALSE(CardStyle().CanBeDeselected);

    ParkingCalendarPickerStyle parking;
    EXPECT_TRUE(parking.MultiSelectionEnabled());
    // With room for only one day, multi-selection must read as off even after it is switched on
    // explicitly.
    parking.MaximumMultiSelectableDays = 1;
    parking.SetMultiSelectionEnabled(true);
    EXPECT_FALSE(parking.MultiSelectionEnabled());

    TabPageStyle first;
    const TabPageStyle second;
    // Adding a tab to one page must not show up in another, and the button styles of two pages
    // must not compare equal, so that pages do not share state through their defaults.
    first.Tabs.push_back({});
    EXPECT_TRUE(second.Tabs.empty());
    EXPECT_NE(first.TabButtonStyle, second.TabButtonStyle);
    const LightTabPageStyle light;
    EXPECT_EQ(light.TabHighlightColor, ColorName::BrightBlue);
    // The light preset has to set the highlight in two places, on the page and in the button style
    // that it holds.
    EXPECT_EQ(light.TabButtonStyle->TextActiveColor, ColorName::BrightBlue);
}

}  // namespace
}  // namespace varnholm
