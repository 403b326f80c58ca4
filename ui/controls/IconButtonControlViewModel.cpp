/*
 * Fills the icon's properties on top of what the button base sets, from a style or from a path
 * alone.
 */
#include "ui/controls/IconButtonControlViewModel.h"

namespace varnholm {

IconButtonControlViewModel::IconButtonControlViewModel(const IIconButtonStyle& style) : ButtonControlViewModel(style) {
    IconPath.SetValue(style.IconPath);
    BackgroundColor.SetValue(style.BackgroundColor);
    Margin.SetValue(style.Margin);
    IconSpacing.SetValue(style.IconSpacing);
    IconPosition.SetValue(style.IconPosition);
    IconHeight.SetValue(style.IconHeight);
    IconWidth.SetValue(style.IconWidth);
}

// All but the path keep their defaults: an icon of 21 by 21, left of the text, without extra
// spacing.
IconButtonControlViewModel::IconButtonControlViewModel(QString textKey, QString iconPath, std::function<void()> onClick)
    : ButtonControlViewModel(std::move(textKey), std::move(onClick)) {
    IconPath.SetValue(std::move(iconPath));
}

}  // namespace varnholm
