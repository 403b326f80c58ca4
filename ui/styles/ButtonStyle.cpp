/*
 * Fills in the default look of the outlined button and of its icon variant. Both constructors run
 * one shared function, because `IconButtonStyle` derives from `IIconButtonStyle` and so gets
 * nothing from the `ButtonStyle` constructor. Text keys, the background image and the click
 * actions stay as the base structs initialise them.
 */
#include "ui/styles/ButtonStyle.h"

namespace varnholm {
namespace {

void ApplyButtonDefaults(IButtonStyle& style) {
    style.IsEnabled = true;
    style.IsVisible = true;
    style.BorderColor = ColorName::BrightBlue;
    style.BorderPressedColor = ColorName::BrightBlue;
    style.BorderDisabledColor = ColorName::BrightBlueDisabled;
    style.BackgroundColor = ColorName::MainText;
    // Pressing fills the button with the border's blue, so the text has to change to `MainText` to
    // stay readable.
    style.BackgroundPressedColor = ColorName::BrightBlue;
    style.BackgroundDisabledColor = ColorName::BrightBlueDisabled;
    style.ForegroundColor = ColorName::BrightBlue;
    style.ForegroundPressedColor = ColorName::MainText;
    style.ForegroundDisabledColor = ColorName::VeryBrightBlue;
    style.MinimumWidth.reset();
    style.FlexibleHeight = 0;
    style.HorizontalAlignment = HorizontalAlignment::Left;
    style.VerticalAlignment = VerticalAlignment::Top;
    style.FontFamilyPath = Fonts::Medium;
    style.FontSize = 16;
    style.TextAlignment = TextAlignmentOptions::Midline;
    style.FontStyles = FontStyles::UpperCase;
    style.LineSpacing = 0;
    style.Margins = {};
    style.TextOverflowMode = TextOverflowModes::Overflow;
    style.HorizontalFitMode = FitMode::Unconstrained;
    style.VerticalFitMode = FitMode::Unconstrained;
}

}  // namespace

ButtonStyle::ButtonStyle() {
    ApplyButtonDefaults(*this);
}

IconButtonStyle::IconButtonStyle() {
    ApplyButtonDefaults(*this);
    // Has to follow the shared defaults, which set `UpperCase`; the other way round the label
    // would be in capitals again.
    FontStyles = FontStyles::Normal;
    IconPath.clear();
    Margin = {};
    IconSpacing = 5;
    IconPosition = IconPosition::Left;
    IconWidth = 21;
    IconHeight = 21;
}

}  // namespace varnholm
