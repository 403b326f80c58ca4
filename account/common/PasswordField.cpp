#include "account/common/PasswordField.h"

#include "ui/styles/InputFieldStyle.h"

namespace varnholm {

std::shared_ptr<InputFieldControlViewModel> MakePasswordField(const QString& labelKey,
                                                              InputFieldControlViewModel::Validator validator,
                                                              const QString& validationMessageKey) {
    InputFieldStyle style;
    style.LabelLocalizedKey = labelKey;
    style.Validator = std::move(validator);
    style.ContentType = InputContentType::Password;
    style.Icon = QStringLiteral("Images/Icons/icon_eye");
    style.IsIconClickable = true;
    style.ValidationMessageKey = validationMessageKey;
    auto field = std::make_shared<InputFieldControlViewModel>(style);
    // The icon belongs to the field, so it may only hold the field weakly.
    field->IconButtonVM.Value()->OnClickAction = [weak = std::weak_ptr(field)] {
        if (const auto alive = weak.lock()) {
            TogglePasswordVisibility(*alive);
        }
    };
    return field;
}

void TogglePasswordVisibility(InputFieldControlViewModel& field) {
    const bool hidden = field.ContentType.Value() == InputContentType::Password;
    field.ContentType.SetValue(hidden ? InputContentType::Standard : InputContentType::Password);
}

}  // namespace varnholm
