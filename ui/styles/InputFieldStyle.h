#pragma once

#include "ui/styles/BaseStyles.h"
#include "ui/styles/LayoutValues.h"

#include <functional>
#include <optional>

namespace varnholm {

/// The settings of a single-line text field.
struct IInputFieldStyle : IUIBaseStyle {
    std::optional<QString> Text;
    std::function<bool(const QString&)> Validator;
    bool IsFocusedInitially = false;
    bool IsReadOnly = false;
    InputContentType ContentType = InputContentType::Standard;
    QString LabelLocalizedKey;
    QString RegEx;
    varnholm::CharacterValidation CharacterValidation = varnholm::CharacterValidation::None;
    int CharacterLimit = 0;
    QString Icon;
    ControlViewModelPtr ButtonVM;
    QString ValidationMessageKey;
    bool IsIconClickable = false;
    std::function<void()> IconClicked;
};

/// An empty, editable standard field; its text is the empty text, not absent.
struct InputFieldStyle : IInputFieldStyle {
    InputFieldStyle() { Text = QString(); }
};

}  // namespace varnholm
