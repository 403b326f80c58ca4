/*
 * Sets a checkbox's starting values, either from a few arguments or from a whole style.
 */
#include "ui/controls/CheckboxControlViewModel.h"

namespace varnholm {

// Sets no link and leaves the box visible, the preferred height 0 and the content aligned left.
CheckboxControlViewModel::CheckboxControlViewModel(QString textKey, bool isChecked, float checkboxWidth,
                                                   ColorName borderColor, ColorName textColor)
    : TextKey(std::move(textKey)),
      IsChecked(isChecked),
      CheckboxWidth(checkboxWidth),
      BorderColor(borderColor),
      TextColor(textColor) {}

// An absent text key becomes an empty string, since the property has no absent state.
CheckboxControlViewModel::CheckboxControlViewModel(const ICheckboxStyle& style)
    : TextKey(style.TextKey.value_or(QString())),
      IsChecked(style.IsChecked),
      LinkUrl(style.LinkUri),
      LinkTextKey(style.LinkTextKey),
      OnLinkClicked(style.OnLinkClicked),
      CheckboxWidth(style.CheckboxWidth),
      PreferredHeight(style.PreferredHeight),
      HideCheckbox(style.HideCheckbox),
      BorderColor(style.BorderColor),
      TextColor(style.TextColor),
      HorizontalContentAlignment(style.HorizontalContentAlignment) {
    // These three are reached through accessors of the base, so they are set here and not in the
    // initialiser list.
    HorizontalAlignment().SetValue(style.HorizontalAlignment);
    VerticalAlignment().SetValue(style.VerticalAlignment);
    IsVisible().SetValue(style.IsVisible);
}

}  // namespace varnholm
