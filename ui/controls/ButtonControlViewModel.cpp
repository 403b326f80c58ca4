/*
 * Fills a text button's properties from nothing, from a key and an action, or from a style. Only
 * the first constructor sets the width fit itself; the style constructor hands text and layout
 * members to `StyleCopy` and copies the rest one by one.
 */
#include "ui/controls/ButtonControlViewModel.h"

#include "ui/styles/StyleCopy.h"

namespace varnholm {

ButtonControlViewModel::ButtonControlViewModel() {
    HorizontalFitMode().SetValue(FitMode::PreferredSize);
}

// An empty `onClick` becomes a function that does nothing, so the action can be called without a
// test. The other two constructors give no such promise: the default one leaves it empty and the
// style one copies whatever the style holds.
ButtonControlViewModel::ButtonControlViewModel(QString textKey, std::function<void()> onClick)
    : OnClickAction(onClick ? std::move(onClick) : [] {}) {
    TextKey().SetValue(std::move(textKey));
}

ButtonControlViewModel::ButtonControlViewModel(const IButtonStyle& style)
    : OnClickAction(style.OnClickAction), OnDisabledClickAction(style.OnDisabledClickAction) {
    StyleCopy::CopyText(style, *this);
    StyleCopy::CopyUI(style, *this);
    // The style keeps its margins in another type, so they are converted to the vector form that
    // the property holds.
    Margins().SetValue(StyleCopy::ToVector(style.Margins));
    IsEnabled.SetValue(style.IsEnabled);
    BackgroundImagePath.SetValue(style.BackgroundImagePath);
    BorderColor.SetValue(style.BorderColor);
    BorderPressedColor.SetValue(style.BorderPressedColor);
    BorderDisabledColor.SetValue(style.BorderDisabledColor);
    BackgroundColor.SetValue(style.BackgroundColor);
    BackgroundPressedColor.SetValue(style.BackgroundPressedColor);
    BackgroundDisabledColor.SetValue(style.BackgroundDisabledColor);
    ForegroundColor.SetValue(style.ForegroundColor);
    ForegroundPressedColor.SetValue(style.ForegroundPressedColor);
    ForegroundDisabledColor.SetValue(style.ForegroundDisabledColor);
    MinimumWidth.SetValue(style.MinimumWidth);
    FlexibleHeight.SetValue(style.FlexibleHeight);
}

}  // namespace varnholm
