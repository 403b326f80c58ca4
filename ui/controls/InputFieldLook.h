#pragma once

#include "ui/styles/ColorName.h"

#include <QString>

#include <optional>

namespace varnholm {

/// The look decisions of a validated text field.
namespace InputFieldLook {

/// The indicator colour: nothing before the first focus, for an empty or read-only field;
/// otherwise green while valid and red while not. Whitespace is not empty.
inline std::optional<ColorName> ValidationColor(bool hadFocus, const QString& text, bool isReadOnly, bool isValid) {
    if (!hadFocus || text.isEmpty() || isReadOnly) {
        return std::nullopt;
    }
    return isValid ? ColorName::RemarkGreen : ColorName::RemarkRed;
}

/// The message colour follows the indicator, dark blue while there is none.
inline ColorName MessageColor(const std::optional<ColorName>& indicator) {
    return indicator.value_or(ColorName::DarkBlueText);
}

/// The floating label sits up at 75 % of the field's height while focused or filled.
inline double LabelHeight(bool hasFocus, const QString& text, double controlHeight) {
    return hasFocus || !text.isEmpty() ? 0.75 * controlHeight : 0.0;
}

}  // namespace InputFieldLook
}  // namespace varnholm
