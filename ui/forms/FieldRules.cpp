/*
 * Judges the content of form fields and answers with the shared valid result or a new invalid one
 * that carries a message key. The functions keep no state between calls, and the two text checks
 * hand the trimmed text back through their reference. Checks run in sequence and stop at the first
 * failure, so their order decides which single message the user gets.
 */
#include "ui/forms/FieldRules.h"

#include "ui/forms/Validation.h"

#include <algorithm>

namespace varnholm::FieldRules {
namespace {

// The key that NotYetValidated() uses too, so a field never validated and one left empty give the
// same message.
const QString kRequired = QStringLiteral("Form.Error.Required");

}  // namespace

// shouldValidate switches off only the format checks: a required field that is blank after
// trimming fails either way.
FormFieldValidationResult::Ptr ValidateText(QString& text, bool isRequired, bool shouldValidate, bool contentIsEmail,
                                            TextInputType inputType) {
    text = text.trimmed();
    if (isRequired && text.isEmpty()) {
        return FormFieldValidationResult::Invalid(kRequired);
    }
    if (!shouldValidate) {
        return FormFieldValidationResult::Valid();
    }
    // contentIsEmail outranks inputType: with it set, even a PhoneNumber field is checked as an
    // e-mail address and the phone rule is not reached.
    if (contentIsEmail || inputType == TextInputType::Email) {
        // An empty text that gets here belongs to an optional field, which passes without having
        // to match the pattern.
        if (text.isEmpty() && !isRequired) {
            return FormFieldValidationResult::Valid();
        }
        if (!Validation::Matches(Validation::EmailValidationRegex(), text)) {
            return FormFieldValidationResult::Invalid(QStringLiteral("Form.Error.InvalidEmail"));
        }
        return FormFieldValidationResult::Valid();
    }
    if (inputType == TextInputType::PhoneNumber && (isRequired || !text.isEmpty())) {
        if (!Validation::Matches(Validation::PhoneNumberValidationRegex(), text)) {
            return FormFieldValidationResult::Invalid(QStringLiteral("Form.Error.PhoneNumberInvalid"));
        }
    }
    return FormFieldValidationResult::Valid();
}

FormFieldValidationResult::Ptr ValidatePassword(QString& text, bool isRequired, bool validateFormat,
                                                const std::optional<QString>& matchingText) {
    text = text.trimmed();
    if (isRequired && text.isEmpty()) {
        return FormFieldValidationResult::Invalid(kRequired);
    }
    if (!validateFormat) {
        return FormFieldValidationResult::Valid();
    }
    if (matchingText && matchingText->compare(text, Qt::CaseSensitive) != 0) {
        return FormFieldValidationResult::Invalid(QStringLiteral("Form.Error.MatchingPasswords"));
    }
    if (text.size() < PasswordMinimumLength) {
        return FormFieldValidationResult::Invalid(QStringLiteral("Form.Error.PasswordLength"),
                                                  {QString::number(PasswordMinimumLength)});
    }
    // Letters alone fail, so "Password" stops here while "Passw0rd" goes on. The length check
    // before it rules out an empty text, for which all_of would be true.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) {
        return FormFieldValidationResult::Invalid(QStringLiteral("Form.Error.PasswordNumberOrSpecialCharacter"));
    }
    // "PASSW0RD" stops here and "passw0rd" at the next check; digits and symbols count as neither
    // case.
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLower(); })) {
        return FormFieldValidationResult::Invalid(QStringLiteral("Form.Error.PasswordNoLowerCase"));
    }
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isUpper(); })) {
        return FormFieldValidationResult::Invalid(QStringLiteral("Form.Error.PasswordNoUpperCase"));
    }
    return FormFieldValidationResult::Valid();
}

FormFieldValidationResult::Ptr ValidateToggle(bool isOn, bool isRequired, bool shouldValidate) {
    if (shouldValidate && isRequired && !isOn) {
        return FormFieldValidationResult::Invalid(kRequired);
    }
    return FormFieldValidationResult::Valid();
}

FormFieldValidationResult::Ptr ValidateToggleGroup(bool anyOn, bool isRequired, bool shouldValidate) {
    if (!isRequired || !shouldValidate || anyOn) {
        return FormFieldValidationResult::Valid();
    }
    return FormFieldValidationResult::Invalid(kRequired);
}

// There is no flag to switch this check off, and a chosen item whose id is empty counts as no
// choice.
FormFieldValidationResult::Ptr ValidateDropDown(const std::optional<QString>& selectedId, bool isRequired) {
    if (isRequired && (!selectedId || selectedId->isEmpty())) {
        return FormFieldValidationResult::Invalid(kRequired);
    }
    return FormFieldValidationResult::Valid();
}

FormFieldValidationResult::Ptr ValidateDateTime(const QDateTime& selected, const QDateTime& minimum,
                                                const QDateTime& maximum, bool shouldValidate,
                                                const std::function<QString(const QDateTime&)>& formatBound) {
    if (!shouldValidate) {
        return FormFieldValidationResult::Valid();
    }
    // formatBound runs only on failure, and only for the bound that was crossed.
    if (selected < minimum) {
        return FormFieldValidationResult::Invalid(QStringLiteral("Form.Error.DateTimeTooEarly"),
                                                  {formatBound(minimum)});
    }
    if (selected > maximum) {
        return FormFieldValidationResult::Invalid(QStringLiteral("Form.Error.DateTimeTooLate"), {formatBound(maximum)});
    }
    return FormFieldValidationResult::Valid();
}

}  // namespace varnholm::FieldRules
