#pragma once

#include "ui/forms/FormFieldValidationResult.h"

#include <QDateTime>

#include <optional>

namespace varnholm {

/// What a text field expects: free text, an e-mail address or a phone number.
enum class TextInputType { Default = 0, Email = 1, PhoneNumber = 2 };

/// The validation decisions of the form fields, as pure functions of what the field holds.
namespace FieldRules {

/// A text field: trims `text` in place, then checks it is present and, when asked, well formed.
FormFieldValidationResult::Ptr ValidateText(QString& text, bool isRequired, bool shouldValidate, bool contentIsEmail,
                                            TextInputType inputType);

/// A password field: trims `text` in place; a mismatch with the repeated field comes first.
FormFieldValidationResult::Ptr ValidatePassword(QString& text, bool isRequired, bool validateFormat,
                                                const std::optional<QString>& matchingText);

/// The password field's minimum length.
inline constexpr int PasswordMinimumLength = 8;

/// A single toggle: a required one must be on.
FormFieldValidationResult::Ptr ValidateToggle(bool isOn, bool isRequired, bool shouldValidate);

/// A group of toggles: a required group needs one that is on.
FormFieldValidationResult::Ptr ValidateToggleGroup(bool anyOn, bool isRequired, bool shouldValidate);

/// A drop-down: a required one needs a chosen item with an id.
FormFieldValidationResult::Ptr ValidateDropDown(const std::optional<QString>& selectedId, bool isRequired);

/// A date and time between two bounds, both included; `formatBound` writes a bound for the message.
FormFieldValidationResult::Ptr ValidateDateTime(const QDateTime& selected, const QDateTime& minimum,
                                                const QDateTime& maximum, bool shouldValidate,
                                                const std::function<QString(const QDateTime&)>& formatBound);

}  // namespace FieldRules
}  // namespace varnholm
