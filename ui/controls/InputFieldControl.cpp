/*
 * Keeps a text input and its view model in step and derives the field's look from the view model.
 * Bindings carry values from the view model to the widgets, while the subscriptions made in
 * OnShown carry typed text and focus back. A change of text, focus or size goes through
 * UpdateFocusLook, which colours the border, moves the label and ends in UpdateValidationLook;
 * icon and button changes go through UpdateIcon and PlaceBesideButton. The Update methods return
 * early without a view model, since events can reach them when none is set.
 */
#include "ui/controls/InputFieldControl.h"

#include "ui/controls/ControlTexts.h"
#include "ui/controls/InputFieldLook.h"
#include "ui/styles/ColorDefinitions.h"

#include "shell/binding/UIViewExtensions.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

#include <QEasingCurve>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace varnholm {
namespace {

QColor Palette(ColorName name) {
    return ColorDefinitions::Instance().GetColor(name);
}

// Types without a case of their own are treated as Standard.
widgets::InputField::ContentType ToContentType(InputContentType type) {
    switch (type) {
    case InputContentType::Autocorrected: return widgets::InputField::Autocorrected;
    case InputContentType::IntegerNumber: return widgets::InputField::IntegerNumber;
    case InputContentType::DecimalNumber: return widgets::InputField::DecimalNumber;
    case InputContentType::Alphanumeric: return widgets::InputField::Alphanumeric;
    case InputContentType::Name: return widgets::InputField::Name;
    case InputContentType::EmailAddress: return widgets::InputField::EmailAddress;
    case InputContentType::Password: return widgets::InputField::Password;
    case InputContentType::Pin: return widgets::InputField::Pin;
    default: return widgets::InputField::Standard;
    }
}

/// The platform input knows no single-digit or custom rule: a digit is an integer without a sign,
/// and a custom rule lets everything through.
widgets::CharacterValidation ToValidation(CharacterValidation validation) {
    switch (validation) {
    case CharacterValidation::Digit:
    case CharacterValidation::Integer: return widgets::CharacterValidation::Integer;
    case CharacterValidation::Decimal: return widgets::CharacterValidation::Decimal;
    case CharacterValidation::Alphanumeric: return widgets::CharacterValidation::Alphanumeric;
    case CharacterValidation::Name: return widgets::CharacterValidation::Name;
    case CharacterValidation::RegularExpression: return widgets::CharacterValidation::Regex;
    case CharacterValidation::EmailAddress: return widgets::CharacterValidation::EmailAddress;
    default: return widgets::CharacterValidation::None;
    }
}

}  // namespace

void InputFieldControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    InputFieldControlViewModel& vm = *ViewModel();
    // The text goes in before the field is activated and before the bindings are made, so the
    // input takes focus with its initial content in place.
    input_->SetText(vm.Text.Value());
    if (vm.IsFocusedInitially) {
        input_->ActivateInputField();
    }
    UIViewExtensions::BindAllIUIViewModelProperties(vm, controlRect_, bindings);
    vm.LabelLocalizedKey.Subscribe(bindings,
                                   [this](const QString& key) { label_->SetText(ControlTexts::Translate(key)); });
    vm.ValidationMessageKey.Subscribe(bindings, [this](const QString& key) {
        validationMessage_->SetText(key.isEmpty() ? QString() : ControlTexts::Translate(key));
    });
    vm.ContentType.Subscribe(bindings,
                             [this](const InputContentType& type) { input_->SetContentType(ToContentType(type)); });
    vm.RegEx.Subscribe(bindings, [this](const QString& pattern) { input_->SetRegex(pattern); });
    vm.CharacterValidation.Subscribe(bindings, [this](const CharacterValidation& validation) {
        input_->SetCharacterValidation(ToValidation(validation));
    });
    vm.CharacterLimit.Subscribe(bindings, [this](const int& limit) { input_->SetCharacterLimit(limit); });
    vm.ButtonVM.Subscribe(bindings, [this](const ViewModelPtr& button) {
        if (button) {
            buttonArea_->SetViewModel(button);
        }
        UpdateIcon();
    });
    vm.Icon.Subscribe(bindings, [this](const QString&) { UpdateIcon(); });
    vm.IsIconClickable.Subscribe(bindings, [this](const bool&) { UpdateIcon(); });
    vm.IconButtonVM.Subscribe(bindings, [this](const std::shared_ptr<IconButtonControlViewModel>&) { UpdateIcon(); });
    vm.HasFocus.Subscribe(bindings, [this](const bool& focus) {
        // Focus travels both ways, so the input is touched only when its state differs from the
        // view model's. Without the check, a focus change reported by the input would be sent
        // straight back to it.
        if (focus && !input_->IsFocused()) {
            input_->ActivateInputField();
        } else if (!focus && input_->IsFocused()) {
            input_->DeactivateInputField();
        }
        UpdateFocusLook();
    });
    vm.IsReadOnly.Subscribe(bindings, [this](const bool& readOnly) {
        input_->SetReadOnly(readOnly);
        input_->SetInteractable(!readOnly);
        border_->Object()->SetActive(!readOnly);
        readOnlyBackground_->Object()->SetActive(readOnly);
        readOnlyBackground_->SetColor(Palette(ColorName::InputFieldDisabled));
    });
    vm.Text.Subscribe(bindings, [this](const QString& text) {
        // Text typed by the user comes back here through the view model. Comparing first avoids
        // writing the same text into the input while the user is typing.
        if (input_->Text() != text) {
            input_->SetText(text);
        }
        UpdateFocusLook();
    });
    vm.ValidationIndicatorColor().Subscribe(bindings,
                                            [this](const std::optional<ColorName>&) { UpdateValidationLook(); });
    vm.IsValid().Subscribe(bindings, [this](const bool&) { UpdateValidationLook(); });
    // The label's raised position depends on the field's height, so a resize has to recompute it.
    // This connection is not part of the bindings and outlasts them; UniqueConnection keeps a
    // second binding from adding another.
    controlRect_->connect(controlRect_, &scene::SceneObject::rectChanged, this, &InputFieldControl::UpdateFocusLook,
                          Qt::UniqueConnection);
}

void InputFieldControl::UpdateIcon() {
    const auto vm = ViewModel();
    if (!vm) {
        return;
    }
    // A tappable icon needs both the flag and a button view model; with either missing, the static
    // icon is used if its path is not blank.
    const bool clickable = vm->IsIconClickable.Value() && vm->IconButtonVM.Value();
    PlaceBesideButton(clickable || !vm->Icon.Value().trimmed().isEmpty(), vm->ButtonVM.Value() != nullptr);
    if (iconButtonHost_) {
        iconButtonHost_->Object()->SetActive(clickable);
        // This method runs for changes of four different properties, so the host gets the view
        // model only when it is really another one.
        if (clickable && iconButtonHost_->ViewModel() != vm->IconButtonVM.Value()) {
            iconButtonHost_->SetViewModel(vm->IconButtonVM.Value());
        }
    }
    if (staticIcon_) {
        const QString path = vm->Icon.Value();
        const bool shown = !clickable && !path.trimmed().isEmpty();
        staticIcon_->Object()->SetActive(shown);
        if (shown) {
            staticIcon_->SetSource(path);  // a path without a picture leaves the icon empty
        }
    }
}

void InputFieldControl::PlaceBesideButton(bool hasIcon, bool hasButton) {
    // The template places the icons and the typed text for a field without an extra button.
    if (!templatePlaces_) {
        // The places are recorded once, before anything is moved. Later calls start from these
        // values, so repeated shifts do not add up and removing the button restores the template's
        // layout.
        templatePlaces_.emplace();
        // The casts give three different pointer types one common base, which the braced list
        // needs. The icons are optional in the template, hence the null check below.
        for (scene::Component* part :
             {static_cast<scene::Component*>(staticIcon_), static_cast<scene::Component*>(iconButtonHost_),
              static_cast<scene::Component*>(input_)}) {
            if (part && part->Object()) {
                templatePlaces_->push_back(
                    {part->Object(), part->Object()->AnchoredPosition(), part->Object()->SizeDelta()});
            }
        }
    }
    // An extra button takes the right end of the field: the icon stands just left of it, and the
    // typed text stops short of both.
    const double shift = hasButton && buttonArea_ && buttonArea_->Object() ? buttonArea_->Object()->SizeDelta().x() : 0;
    for (const TemplatePlace& place : *templatePlaces_) {
        if (place.object != input_->Object()) {
            place.object->SetAnchoredPosition(place.position - QPointF(shift, 0));
        } else {
            // Moving by half the lost width holds the left edge still when the pivot is in the
            // middle. With an icon and a button 40 wide, the text becomes 40 narrower and its
            // centre moves 20 left, so only the right edge gives way.
            const double narrower = hasIcon ? shift : 0;
            place.object->SetAnchoredPosition(place.position - QPointF(narrower / 2, 0));
            place.object->SetSizeDelta(place.sizeDelta - QPointF(narrower, 0));
        }
    }
}

void InputFieldControl::UpdateFocusLook() {
    const auto vm = ViewModel();
    if (!vm) {
        return;
    }
    border_->SetColor(Palette(vm->HasFocus.Value() ? ColorName::InputFieldActive : ColorName::InputFieldInactive));
    // For a focused field 60 high, LabelHeight gives 45 and the label goes to 15. A field that has
    // no height yet yields 0 and counts as resting, until rectChanged brings the real size.
    const double height = InputFieldLook::LabelHeight(vm->HasFocus.Value(), vm->Text.Value(), controlRect_->Size().y());
    // Raised, the label sits small at the top edge; resting, it stands where the text will be.
    const double targetY = height > 0 ? height / 3 : 0;
    label_->SetFontSize(height > 0 ? 12 : 16);
    MoveLabel(targetY);
    UpdateValidationLook();
}

void InputFieldControl::MoveLabel(double targetY) {
    const QPointF at = labelContainer_->AnchoredPosition();
    // Each keystroke leads here through UpdateFocusLook; a label already in place needs no new
    // animation.
    if (std::abs(at.y() - targetY) < 0.01) {
        return;
    }
    scene::Scene* scene = GetScene();
    // Without a scene there is no clock to animate by, and a hidden field has nobody watching, so
    // the label jumps to its place.
    if (!scene || !IsShown()) {
        labelMove_.Dispose();
        labelContainer_->SetAnchoredPosition({at.x(), targetY});
        return;
    }
    // The label glides up or down over 0.3 s, fast at first.
    const double fromY = at.y();
    const auto start = scene->GetClock().Elapsed();
    labelMove_ = scene->Frames().EveryFrame([this, scene, start, fromY, targetY](const scene::FrameInfo&) {
        const double t =
            std::min(1.0, std::chrono::duration<double>(scene->GetClock().Elapsed() - start).count() / 0.3);
        // After 0.15 s, t is 0.5 and the curve is already at about 0.97. Since t is capped at 1,
        // the last frame lands exactly on targetY.
        const double eased = QEasingCurve(QEasingCurve::OutExpo).valueForProgress(t);
        // The horizontal position is read anew in each frame, so a change made to it during the
        // glide is kept.
        labelContainer_->SetAnchoredPosition(
            {labelContainer_->AnchoredPosition().x(), fromY + (targetY - fromY) * eased});
        if (t >= 1) {
            labelMove_.Dispose();
        }
    });
}

void InputFieldControl::UpdateValidationLook() {
    const auto vm = ViewModel();
    if (!vm) {
        return;
    }
    if (!vm->UsesValidation) {
        indicator_->Object()->SetActive(false);
        validationMessage_->Object()->SetActive(false);
        return;
    }
    if (vm->IsReadOnly.Value()) {
        return;
    }
    const std::optional<ColorName> color = vm->ValidationIndicatorColor().Value();
    indicator_->Object()->SetActive(color.has_value());
    indicator_->SetColor(Palette(color.value_or(ColorName::Transparent)));
    // The message depends on focus and on having a text, not on the verdict: a valid field with
    // focus shows it too, in the indicator's colour. This is why UpdateFocusLook ends with a call
    // to this method.
    validationMessage_->Object()->SetActive(vm->HasFocus.Value() && !validationMessage_->Text().isEmpty());
    validationMessage_->SetColor(Palette(InputFieldLook::MessageColor(color)));
}

void InputFieldControl::OnShown() {
    input_->ValueChanged().Subscribe(inputEvents_, [this](const QString& text) {
        // The view model is looked up when the event arrives, not captured, so the value goes to
        // the one bound at that time.
        if (const auto vm = ViewModel()) {
            vm->Text.SetValue(text);
        }
    });
    input_->FocusChanged().Subscribe(inputEvents_, [this](const bool& focus) {
        if (const auto vm = ViewModel()) {
            vm->HasFocus.SetValue(focus);
        }
    });
}

void InputFieldControl::OnHidden() {
    // Clear, unlike Dispose, leaves the container usable, so the next OnShown can subscribe again.
    // Without it, each showing would add another pair of subscriptions.
    inputEvents_.Clear();
}

}  // namespace varnholm
