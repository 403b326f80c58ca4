/*
 * Derives the special buttons of the app from the `ButtonStyle` defaults. That base constructor
 * has run before a body here starts, so a body lists just what differs, and a change to the shared
 * defaults reaches the presets that do not set the field themselves. The constructors with a text
 * key delegate to the default one first, then add the key and, where they take one, the click
 * action.
 */
#include "ui/styles/ButtonStylePresets.h"

namespace varnholm {

// The disabled fill and text colours come from the defaults, so a disabled footer button is
// `BrightBlueDisabled` with `VeryBrightBlue` text.
FooterButtonStyle::FooterButtonStyle() {
    BorderColor = ColorName::Transparent;
    BorderPressedColor = ColorName::Transparent;
    BorderDisabledColor = ColorName::Transparent;
    BackgroundColor = ColorName::BrightBlue;
    BackgroundPressedColor = ColorName::BrightBluePressed;
    ForegroundColor = ColorName::MainText;
    HorizontalAlignment = HorizontalAlignment::Stretch;
    VerticalAlignment = VerticalAlignment::Stretch;
    TextAlignment = TextAlignmentOptions::Top;
    Margins = {12, 18, 12, 6};
}

FooterButtonStyle::FooterButtonStyle(QString textKey, std::function<void()> onClick) : FooterButtonStyle() {
    // `TextKey` is absent after the default constructor and holds a value from here on; an omitted
    // `onClick` leaves the action empty.
    TextKey = std::move(textKey);
    OnClickAction = std::move(onClick);
}

HollowBlueButtonStyle::HollowBlueButtonStyle() {
    // Border and background share one pressed colour, so the outline merges into the fill; the
    // resting outline stays `BrightBlue` from the defaults.
    BorderPressedColor = ColorName::BrightBluePressed;
    BackgroundColor = ColorName::Transparent;
    BackgroundPressedColor = ColorName::BrightBluePressed;
    BackgroundDisabledColor = ColorName::Transparent;
    ForegroundDisabledColor = ColorName::BrightBlueDisabled;
    // Gives the optional a value, where the defaults had reset it to absent.
    MinimumWidth = 83;
    HorizontalAlignment = HorizontalAlignment::Stretch;
    FontSize = 12;
}

HollowBlueButtonStyle::HollowBlueButtonStyle(QString textKey, std::function<void()> onClick) : HollowBlueButtonStyle() {
    TextKey = std::move(textKey);
    OnClickAction = std::move(onClick);
}

LinkButtonStyle::LinkButtonStyle() {
    BorderColor = ColorName::Transparent;
    BorderPressedColor = ColorName::Transparent;
    BackgroundColor = ColorName::Transparent;
    BackgroundPressedColor = ColorName::Transparent;
    ForegroundPressedColor = ColorName::BrightBluePressed;
    FontSize = 14;
    FontStyles = FontStyles::Normal;
    Margins = {10, 10, 10, 10};
}

LinkButtonStyle::LinkButtonStyle(QString textKey, std::function<void()> onClick) : LinkButtonStyle() {
    TextKey = std::move(textKey);
    OnClickAction = std::move(onClick);
}

SideMenuFooterButtonStyle::SideMenuFooterButtonStyle() {
    BorderColor = ColorName::Transparent;
    BorderPressedColor = ColorName::Transparent;
    BorderDisabledColor = ColorName::Transparent;
    BackgroundColor = ColorName::Transparent;
    BackgroundPressedColor = ColorName::Transparent;
    BackgroundDisabledColor = ColorName::Transparent;
    // One text colour for the three states, with border and background transparent in each, so
    // pressing or disabling does not change the row's colours.
    ForegroundColor = ColorName::BackgroundDark;
    ForegroundPressedColor = ColorName::BackgroundDark;
    ForegroundDisabledColor = ColorName::BackgroundDark;
    MinimumWidth = 50;
    FontFamilyPath = Fonts::Regular;
    FontSize = 18;
    FontStyles = FontStyles::Normal;
    Margins = {0, 10, 0, 10};
}

SideMenuFooterButtonStyle::SideMenuFooterButtonStyle(QString textKey, std::function<void()> onClick)
    : SideMenuFooterButtonStyle() {
    TextKey = std::move(textKey);
    OnClickAction = std::move(onClick);
}

ClickableInfoLabelStyle::ClickableInfoLabelStyle() {
    BorderColor = ColorName::Transparent;
    BorderPressedColor = ColorName::Transparent;
    BorderDisabledColor = ColorName::Transparent;
    BackgroundColor = ColorName::Transparent;
    BackgroundPressedColor = ColorName::Transparent;
    BackgroundDisabledColor = ColorName::Transparent;
    ForegroundColor = ColorName::BackgroundDark;
    // The one colour that differs between states: a press shows, while a disabled label looks like
    // a resting one.
    ForegroundPressedColor = ColorName::BrightBlue;
    ForegroundDisabledColor = ColorName::BackgroundDark;
    HorizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment = VerticalAlignment::Center;
    FontFamilyPath = Fonts::Regular;
    FontSize = 20;
    TextAlignment = TextAlignmentOptions::MidlineLeft;
    FontStyles = FontStyles::Normal;
    LineSpacing = 24;
    TextOverflowMode = TextOverflowModes::Ellipsis;
}

// Takes no click action, so a label that should react needs `OnClickAction` assigned after
// construction.
ClickableInfoLabelStyle::ClickableInfoLabelStyle(QString textKey) : ClickableInfoLabelStyle() {
    TextKey = std::move(textKey);
}

}  // namespace varnholm
