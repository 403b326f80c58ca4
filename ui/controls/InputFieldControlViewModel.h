#pragma once

#include "ui/controls/IconButtonControlViewModel.h"
#include "ui/styles/InputFieldStyle.h"

#include "shell/binding/IUIViewModel.h"

#include <functional>
#include <memory>
#include <optional>

namespace varnholm {

/// A single-line text field with a floating label and, when validated, an indicator and a message
/// that appear once the field has first had focus.
class InputFieldControlViewModel : public BaseUIViewModel {
public:
    using Validator = std::function<bool(const QString&)>;

    InputFieldControlViewModel(QString labelKey, bool isReadOnly, bool isFocusedInitially);
    InputFieldControlViewModel(QString labelKey, const std::optional<QString>& text, bool isReadOnly,
                               bool isFocusedInitially);
    InputFieldControlViewModel(QString labelKey, Validator validator, const std::optional<QString>& text,
                               bool isReadOnly, bool isFocusedInitially);
    InputFieldControlViewModel(QString labelKey, Validator validator, bool isReadOnly, bool isFocusedInitially);
    /// A hint field: never read-only, its indicator always blue.
    static std::shared_ptr<InputFieldControlViewModel> Hint(QString labelKey, QString initialValue, Validator validator,
                                                            bool isFocusedInitially);
    /// Copies the style; a field built from a style always starts visible.
    explicit InputFieldControlViewModel(const IInputFieldStyle& style);

    const bool IsFocusedInitially;
    const bool UsesValidation;
    rx::ReactiveProperty<QString> LabelLocalizedKey;
    rx::ReactiveProperty<QString> Text;
    rx::ReactiveProperty<bool> IsReadOnly{false};
    rx::ReactiveProperty<InputContentType> ContentType{InputContentType::Standard};
    rx::ReactiveProperty<QString> RegEx;
    rx::ReactiveProperty<varnholm::CharacterValidation> CharacterValidation{varnholm::CharacterValidation::None};
    rx::ReactiveProperty<int> CharacterLimit{0};
    rx::ReactiveProperty<QString> Icon;
    rx::ReactiveProperty<ViewModelPtr> ButtonVM;
    rx::ReactiveProperty<bool> HasFocus;
    rx::ReactiveProperty<QString> ValidationMessageKey;
    rx::ReactiveProperty<bool> IsIconClickable{false};
    rx::ReactiveProperty<std::shared_ptr<IconButtonControlViewModel>> IconButtonVM;

    /// The validator's answer for the current text; always true without validation.
    rx::ReadOnlyReactiveProperty<bool> IsValid() const { return isValid_.AsReadOnly(); }
    /// The colour of the indicator and the message; absent while nothing is to be shown.
    rx::ReadOnlyReactiveProperty<std::optional<ColorName>> ValidationIndicatorColor() const {
        return indicatorColor_.AsReadOnly();
    }
    /// Whether the field has had focus since it was made; it survives rebinding.
    bool HadFocus() const { return hadFocus_; }

private:
    enum class ColorRule { None, Validation, Hint };
    InputFieldControlViewModel(QString labelKey, Validator validator, QString text, bool isReadOnly,
                               bool isFocusedInitially, bool usesValidation, ColorRule rule);
    void Wire();
    void Recompute();

    Validator validator_;
    ColorRule rule_;
    bool hadFocus_ = false;
    rx::ReactiveProperty<bool> isValid_{true};
    rx::ReactiveProperty<std::optional<ColorName>> indicatorColor_;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
