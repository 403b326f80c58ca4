#pragma once

#include "ui/styles/BaseStyles.h"
#include "ui/styles/ColorName.h"

#include <functional>
#include <optional>

namespace varnholm {

/// The settings of a text button: one colour per state for background, foreground and border.
struct IButtonStyle : IUIBaseStyle, ITextBaseStyle {
    bool IsEnabled = true;
    QString BackgroundImagePath;
    ColorName BorderColor = ColorName::Undefined;
    ColorName BorderPressedColor = ColorName::Undefined;
    ColorName BorderDisabledColor = ColorName::Undefined;
    ColorName BackgroundColor = ColorName::Undefined;
    ColorName BackgroundPressedColor = ColorName::Undefined;
    ColorName BackgroundDisabledColor = ColorName::Undefined;
    ColorName ForegroundColor = ColorName::Undefined;
    ColorName ForegroundPressedColor = ColorName::Undefined;
    ColorName ForegroundDisabledColor = ColorName::Undefined;
    std::function<void()> OnClickAction;
    std::function<void()> OnDisabledClickAction;
    std::optional<float> MinimumWidth;
    float FlexibleHeight = 0;
};

/// Whether an icon stands before or after its text.
enum class IconPosition { Left = 0, Right = 1 };

/// A button with an icon beside its text.
struct IIconButtonStyle : IButtonStyle {
    QString IconPath;
    RectOffset Margin;
    float IconSpacing = 0;
    varnholm::IconPosition IconPosition = varnholm::IconPosition::Left;
    float IconWidth = 0;
    float IconHeight = 0;
};

/// The primary outlined button: white with a blue border and blue capitals, blue when pressed.
struct ButtonStyle : IButtonStyle {
    ButtonStyle();
};

/// A `ButtonStyle` with an icon, in normal case.
struct IconButtonStyle : IIconButtonStyle {
    IconButtonStyle();
};

}  // namespace varnholm
