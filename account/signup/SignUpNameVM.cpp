/*
 * Builds the view models of the name page and keeps Next in step with the three fields. The
 * constructor makes the fields, the privacy row and the button, then subscribes to the validity of
 * each field. Every change leads to UpdateNextButton, which reads all the fields again. The info
 * button on the phone field leads separately to a message popup.
 */
#include "account/signup/SignUpNameVM.h"

#include "account/signup/SignUpFields.h"
#include "shell/popups/OverlayManager.h"
#include "ui/controls/IconButtonControlViewModel.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/CheckboxStyle.h"

namespace varnholm {

SignUpNameVM::SignUpNameVM(std::shared_ptr<AccountContext> context) : context_(std::move(context)) {
    using namespace SignUpFields;
    _firstNameVM = Field(QStringLiteral("SignUpForm.FirstNames"), IsName, InputContentType::Name,
                         QStringLiteral("Images/Icons/person"), true);
    _lastNameVM = Field(QStringLiteral("SignUpForm.LastName"), IsName, InputContentType::Name,
                        QStringLiteral("Images/Icons/person"), false);
    _phoneNumberVM = Field(QStringLiteral("SignUpForm.PhoneNumber"), IsPhoneNumber, InputContentType::Name,
                           QStringLiteral("Images/Icons/phone"), false);
    // The phone field gets a message of its own for invalid input; the two name fields keep their
    // default.
    _phoneNumberVM->ValidationMessageKey.SetValue(QStringLiteral("Form.Error.PhoneNumberInvalid"));
    IconButtonStyle infoStyle;
    infoStyle.BackgroundColor = ColorName::BrightBlue;
    infoStyle.IconPath = QStringLiteral("Images/Icons/icon_info@2x");
    infoStyle.IconPosition = IconPosition::Right;
    infoStyle.IconWidth = 20;
    infoStyle.IconHeight = 20;
    infoStyle.OnClickAction = [this] { ShowPhoneExplanation(); };
    _phoneNumberVM->ButtonVM.SetValue(std::make_shared<IconButtonControlViewModel>(infoStyle));

    FormVM =
        std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{_firstNameVM, _lastNameVM, _phoneNumberVM});
    FormVM->ForceControlChildHeight.SetValue(true);
    FormVM->Padding.SetValue(RectOffset{16, 16, 110, 30});
    FormVM->Spacing.SetValue(48);

    CheckboxStyle privacy;
    privacy.TextKey = QStringLiteral("SignUpForm.PrivacyPolicy.Prefix");
    // The row shows only text and a link. There is nothing to tick, so it plays no part in
    // enabling Next.
    privacy.HideCheckbox = true;
    privacy.HorizontalContentAlignment = HorizontalAlignment::Center;
    privacy.HorizontalAlignment = HorizontalAlignment::Stretch;
    privacy.VerticalAlignment = VerticalAlignment::Bottom;
    PrivacyPolicyVM = std::make_shared<CheckboxControlViewModel>(privacy);
    SetLink(*PrivacyPolicyVM, context_, QStringLiteral("SignUpForm.PrivacyPolicy.LinkText"),
            QStringLiteral("SignUpForm.PrivacyPolicy.Uri"));

    FooterButtonStyle next(QStringLiteral("Generic.Button.Next"));
    next.FlexibleHeight = 100;
    NextButtonVM = std::make_shared<ButtonControlViewModel>(next);

    // Subscribed last, when the fields and the button exist, because the callback touches all of
    // them. The subscriptions belong to subscriptions_ and end with this object.
    for (const auto& field : {_firstNameVM, _lastNameVM, _phoneNumberVM}) {
        field->IsValid().Subscribe(subscriptions_, [this](const bool&) { UpdateNextButton(); });
    }
}

// Ignores the value that changed and takes the state of all three fields, so the order of changes
// does not matter: with both names valid and the phone number invalid, Next is disabled until the
// phone number turns valid too.
void SignUpNameVM::UpdateNextButton() {
    if (!_firstNameVM || !_lastNameVM || !_phoneNumberVM || !NextButtonVM) {
        return;
    }
    NextButtonVM->IsEnabled.SetValue(_firstNameVM->IsValid().Value() && _lastNameVM->IsValid().Value() &&
                                     _phoneNumberVM->IsValid().Value());
}

void SignUpNameVM::ShowPhoneExplanation() {
    const auto overlay = OverlayManager::Instance();
    if (!overlay) {
        return;
    }
    const std::optional<QString> text = context_->texts.Text(QStringLiteral("SignUpForm.PhoneNumberExplanation"));
    // When the text is missing the popup shows the key itself, so the button still gives a visible
    // response.
    overlay->ShowMessage(text.value_or(QStringLiteral("SignUpForm.PhoneNumberExplanation")));
}

}  // namespace varnholm
