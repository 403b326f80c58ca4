#pragma once

#include "ui/styles/ButtonStyle.h"

#include "shell/binding/ITextViewModel.h"

#include <functional>
#include <optional>

namespace varnholm {

/// A text button: one colour per state (normal, pressed, disabled) for its background, its
/// foreground and its border, and an action for taps while enabled and another while disabled.
class ButtonControlViewModel : public BaseTextViewModel {
public:
    /// An empty button as wide as its text.
    ButtonControlViewModel();
    /// A button with a key and an action; an absent action does nothing.
    ButtonControlViewModel(QString textKey, std::function<void()> onClick);
    /// Copies every member of the style now.
    explicit ButtonControlViewModel(const IButtonStyle& style);

    rx::ReactiveProperty<bool> IsEnabled{true};
    /// A picture drawn as a nine-slice behind the button; blank means none.
    rx::ReactiveProperty<QString> BackgroundImagePath;
    rx::ReactiveProperty<ColorName> BorderColor{ColorName::Undefined};
    rx::ReactiveProperty<ColorName> BorderPressedColor{ColorName::Undefined};
    rx::ReactiveProperty<ColorName> BorderDisabledColor{ColorName::Undefined};
    rx::ReactiveProperty<ColorName> BackgroundColor{ColorName::Undefined};
    rx::ReactiveProperty<ColorName> BackgroundPressedColor{ColorName::Undefined};
    rx::ReactiveProperty<ColorName> BackgroundDisabledColor{ColorName::Undefined};
    rx::ReactiveProperty<ColorName> ForegroundColor{ColorName::Undefined};
    rx::ReactiveProperty<ColorName> ForegroundPressedColor{ColorName::Undefined};
    rx::ReactiveProperty<ColorName> ForegroundDisabledColor{ColorName::Undefined};
    /// Absent keeps the template's minimum width.
    rx::ReactiveProperty<std::optional<float>> MinimumWidth;
    rx::ReactiveProperty<float> FlexibleHeight{0};
    /// The text is the app's own markup (italics, underlines, inline icons), not plain text. Outside
    /// text placed in it must be quoted (`widgets::AppMarkup::Quote`).
    rx::ReactiveProperty<bool> TextIsMarkup{false};

    std::function<void()> OnClickAction;
    std::function<void()> OnDisabledClickAction;
};

}  // namespace varnholm
