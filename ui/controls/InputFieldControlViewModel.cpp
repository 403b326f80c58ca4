/*
 * Holds the state of a text field and works out from it whether the text is valid and which
 * indicator colour applies. The public constructors and Hint all end in one private constructor,
 * differing in the validator, the usesValidation flag and the colour rule they pass. That
 * constructor calls Wire, after which changes of text, focus or read-only state run Recompute,
 * whose results are exposed as read-only properties.
 */
#include "ui/controls/InputFieldControlViewModel.h"

#include "ui/controls/InputFieldLook.h"
#include "ui/styles/ButtonStyle.h"

namespace varnholm {
namespace {

// Each field gets a button of its own, because the field later writes its icon path and click
// action into it.
std::shared_ptr<IconButtonControlViewModel> MakeIconButton() {
    IconButtonStyle style;
    style.IconSpacing = 0;
    style.BackgroundColor = ColorName::BrightBlue;
    style.IconWidth = 24;
    style.IconHeight = 24;
    style.HorizontalAlignment = varnholm::HorizontalAlignment::Right;
    style.VerticalAlignment = varnholm::VerticalAlignment::Center;
    return std::make_shared<IconButtonControlViewModel>(style);
}

}  // namespace

InputFieldControlViewModel::InputFieldControlViewModel(QString labelKey, Validator validator, QString text,
                                                       bool isReadOnly, bool isFocusedInitially, bool usesValidation,
                                                       ColorRule rule)
    : IsFocusedInitially(isFocusedInitially),
      UsesValidation(usesValidation),
      LabelLocalizedKey(std::move(labelKey)),
      Text(std::move(text)),
      IsReadOnly(isReadOnly),
      HasFocus(isFocusedInitially),
      validator_(std::move(validator)),
      rule_(rule) {
    // The button has to exist before Wire, which takes a weak reference to it; the other way
    // round, the icon path would never reach the button.
    IconButtonVM.SetValueAndForceNotify(MakeIconButton());
    Wire();
}

InputFieldControlViewModel::InputFieldControlViewModel(QString labelKey, bool isReadOnly, bool isFocusedInitially)
    : InputFieldControlViewModel(std::move(labelKey), {}, QString(), isReadOnly, isFocusedInitially, false,
                                 ColorRule::None) {}

InputFieldControlViewModel::InputFieldControlViewModel(QString labelKey, const std::optional<QString>& text,
                                                       bool isReadOnly, bool isFocusedInitially)
    : InputFieldControlViewModel(std::move(labelKey), {}, text.value_or(QString()), isReadOnly, isFocusedInitially,
                                 false, ColorRule::None) {}

InputFieldControlViewModel::InputFieldControlViewModel(QString labelKey, Validator validator,
                                                       const std::optional<QString>& text, bool isReadOnly,
                                                       bool isFocusedInitially)
    : InputFieldControlViewModel(std::move(labelKey), std::move(validator), text.value_or(QString()), isReadOnly,
                                 isFocusedInitially, true, ColorRule::Validation) {}

InputFieldControlViewModel::InputFieldControlViewModel(QString labelKey, Validator validator, bool isReadOnly,
                                                       bool isFocusedInitially)
    : InputFieldControlViewModel(std::move(labelKey), std::move(validator), QString(), isReadOnly, isFocusedInitially,
                                 true, ColorRule::Validation) {}

std::shared_ptr<InputFieldControlViewModel> InputFieldControlViewModel::Hint(QString labelKey, QString initialValue,
                                                                             Validator validator,
                                                                             bool isFocusedInitially) {
    // The constructor is private, so std::make_shared could not call it. The validator still
    // decides IsValid here, though the colour does not depend on it.
    return std::shared_ptr<InputFieldControlViewModel>(
        new InputFieldControlViewModel(std::move(labelKey), std::move(validator), std::move(initialValue), false,
                                       isFocusedInitially, true, ColorRule::Hint));
}

// The presence of a validator in the style decides both whether validation is used and which
// colour rule applies.
InputFieldControlViewModel::InputFieldControlViewModel(const IInputFieldStyle& style)
    : InputFieldControlViewModel(style.LabelLocalizedKey, style.Validator, style.Text.value_or(QString()),
                                 style.IsReadOnly, style.IsFocusedInitially, static_cast<bool>(style.Validator),
                                 style.Validator ? ColorRule::Validation : ColorRule::None) {
    ContentType.SetValue(style.ContentType);
    RegEx.SetValue(style.RegEx);
    CharacterValidation.SetValue(style.CharacterValidation);
    CharacterLimit.SetValue(style.CharacterLimit);
    // Wire has already run in the delegated constructor, so this path is passed on to the icon
    // button as well.
    Icon.SetValue(style.Icon);
    ButtonVM.SetValue(style.ButtonVM);
    HorizontalAlignment().SetValue(style.HorizontalAlignment);
    VerticalAlignment().SetValue(style.VerticalAlignment);
    ValidationMessageKey.SetValue(style.ValidationMessageKey);
    IsIconClickable.SetValue(style.IsIconClickable);
    IconButtonVM.Value()->OnClickAction = style.IconClicked;
}

// The icon subscription follows the button held at this moment; a button assigned to IconButtonVM
// later gets no paths from here. The weak reference avoids keeping a replaced button alive.
void InputFieldControlViewModel::Wire() {
    // The icon button shows the field's icon for as long as this view model lives.
    std::weak_ptr<IconButtonControlViewModel> icon = IconButtonVM.Value();
    Icon.Subscribe(subscriptions_, [icon](const QString& path) {
        if (const auto alive = icon.lock()) {
            alive->IconPath.SetValue(path);
        }
    });
    // The parameter is generic because the three properties carry different types; Recompute reads
    // the current values itself. Capturing this relies on subscriptions_ being declared last and
    // so destroyed first.
    auto recompute = [this](const auto&) { Recompute(); };
    Text.Subscribe(subscriptions_, recompute);
    HasFocus.Subscribe(subscriptions_, recompute);
    IsReadOnly.Subscribe(subscriptions_, recompute);
}

void InputFieldControlViewModel::Recompute() {
    // This flag is set once and not reset, so the verdict stays visible after the focus has moved
    // on.
    if (HasFocus.Value()) {
        hadFocus_ = true;
    }
    // The validity is settled before the colour, which reads it below. An empty validator counts
    // as valid, as calling an empty std::function would throw. The validator also sees empty text,
    // so IsValid can be false while no indicator is shown: with a validator that rejects "" and
    // "ab", typing "ab" gives red, and deleting it removes the colour but leaves IsValid false.
    isValid_.SetValue(rule_ == ColorRule::None || !validator_ || validator_(Text.Value()));
    switch (rule_) {
    case ColorRule::None: indicatorColor_.SetValue(std::nullopt); break;
    case ColorRule::Hint: indicatorColor_.SetValue(ColorName::RemarkBlue); break;
    case ColorRule::Validation:
        indicatorColor_.SetValue(
            InputFieldLook::ValidationColor(hadFocus_, Text.Value(), IsReadOnly.Value(), isValid_.Value()));
        break;
    }
}

}  // namespace varnholm
