/*
 * Holds what a checkbox shows and what its link does. A bound control follows the reactive members
 * as they change, whereas the link's address and action are plain members read at the moment of
 * the tap.
 */
#pragma once

#include "ui/styles/CheckboxStyle.h"

#include "shell/binding/IUIViewModel.h"

#include <QUrl>

#include <functional>

namespace varnholm {

/// A checkbox with its text and an optional tappable link beside it.
class CheckboxControlViewModel : public BaseUIViewModel {
public:
    CheckboxControlViewModel(QString textKey, bool isChecked, float checkboxWidth, ColorName borderColor,
                             ColorName textColor);
    explicit CheckboxControlViewModel(const ICheckboxStyle& style);

    rx::ReactiveProperty<QString> TextKey;
    rx::ReactiveProperty<bool> IsChecked;
    QUrl LinkUrl;
    // An empty key hides the link button.
    rx::ReactiveProperty<QString> LinkTextKey;
    std::function<void(const QUrl&)> OnLinkClicked;
    // An upper limit: a visible box's column is cut to the box plus a small gap.
    rx::ReactiveProperty<float> CheckboxWidth;
    rx::ReactiveProperty<float> PreferredHeight{0};
    // Once bound, a change here takes effect only after `CheckboxWidth` has changed too.
    rx::ReactiveProperty<bool> HideCheckbox{false};
    rx::ReactiveProperty<ColorName> BorderColor;
    rx::ReactiveProperty<ColorName> TextColor;
    rx::ReactiveProperty<varnholm::HorizontalAlignment> HorizontalContentAlignment{varnholm::HorizontalAlignment::Left};
};

}  // namespace varnholm
