#pragma once

#include "ui/controls/ButtonControlViewModel.h"

namespace varnholm {

/// A button with an icon beside its text; the icon is tinted with its own background colour.
class IconButtonControlViewModel : public ButtonControlViewModel {
public:
    explicit IconButtonControlViewModel(const IIconButtonStyle& style);
    IconButtonControlViewModel(QString textKey, QString iconPath, std::function<void()> onClick);

    rx::ReactiveProperty<QString> IconPath;
    /// The icon's tint; hides the button's background colour, and both are filled from a style.
    rx::ReactiveProperty<ColorName> BackgroundColor{ColorName::QuendraMain};
    rx::ReactiveProperty<RectOffset> Margin;
    rx::ReactiveProperty<float> IconSpacing{0};
    rx::ReactiveProperty<varnholm::IconPosition> IconPosition{varnholm::IconPosition::Left};
    rx::ReactiveProperty<float> IconHeight{21};
    rx::ReactiveProperty<float> IconWidth{21};
};

}  // namespace varnholm
