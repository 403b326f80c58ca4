/*
 * Supplies the sign-up forms with text rules, a field builder and a link setup, and keeps no state
 * of its own. The rules have the shape of a field validator, so a form passes one by name to
 * Field, which wraps it into a new view model. SetLink instead changes a checkbox model that the
 * caller has already made.
 */
#include "account/signup/SignUpFields.h"

#include "ui/forms/Validation.h"
#include "ui/styles/InputFieldStyle.h"

namespace varnholm::SignUpFields {

bool IsName(const QString& text) {
    return Validation::Matches(Validation::NameValidationRegex(), text);
}

bool IsPhoneNumber(const QString& text) {
    return Validation::Matches(Validation::PhoneNumberValidationRegex(), text);
}

bool IsEmail(const QString& text) {
    return Validation::Matches(Validation::EmailValidationRegex(), text);
}

bool IsLicensePlate(const QString& text) {
    return Validation::Matches(Validation::LicensePlate(), text);
}

// The rule is moved into the style, and the style goes to a new view model, so two fields with the
// same rule remain separate objects.
std::shared_ptr<InputFieldControlViewModel> Field(const QString& labelKey, InputFieldControlViewModel::Validator rule,
                                                  InputContentType contentType, const QString& icon,
                                                  bool isFocusedInitially) {
    InputFieldStyle style;
    style.LabelLocalizedKey = labelKey;
    style.Validator = std::move(rule);
    style.ContentType = contentType;
    style.Icon = icon;
    style.IsFocusedInitially = isFocusedInitially;
    return std::make_shared<InputFieldControlViewModel>(style);
}

void SetLink(CheckboxControlViewModel& checkbox, const std::shared_ptr<AccountContext>& context,
             const QString& linkTextKey, const QString& urlKey) {
    checkbox.LinkTextKey.SetValue(linkTextKey);
    checkbox.LinkUrl = context->AbsoluteUrl(urlKey);
    // Holds the context weakly, so that a checkbox does not keep it alive; a click after the
    // context has gone does nothing.
    checkbox.OnLinkClicked = [weak = std::weak_ptr(context)](const QUrl& url) {
        const auto alive = weak.lock();
        if (alive && url.isValid() && alive->openExternal) {
            alive->openExternal(url);
        }
    };
}

}  // namespace varnholm::SignUpFields
