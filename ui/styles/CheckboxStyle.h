#pragma once

#include "ui/styles/BaseStyles.h"
#include "ui/styles/ColorName.h"

#include <QUrl>

#include <functional>

namespace varnholm {

/// The settings of a checkbox with an optional link beside it.
struct ICheckboxStyle : IUIBaseStyle, ITextBaseStyle {
    bool HideCheckbox = false;
    bool IsChecked = false;
    QString LinkTextKey;
    QUrl LinkUri;
    std::function<void(const QUrl&)> OnLinkClicked;
    float CheckboxWidth = 0;
    ColorName BorderColor = ColorName::Undefined;
    ColorName TextColor = ColorName::Undefined;
    varnholm::HorizontalAlignment HorizontalContentAlignment = varnholm::HorizontalAlignment::Left;
    float PreferredHeight = 0;
};

/// A 54-unit box with dark border and text, 48 units high.
struct CheckboxStyle : ICheckboxStyle {
    CheckboxStyle() {
        IsVisible = true;
        CheckboxWidth = 54;
        BorderColor = ColorName::TextDark;
        TextColor = ColorName::TextDark;
        PreferredHeight = 48;
    }
};

}  // namespace varnholm
