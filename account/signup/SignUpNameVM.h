#pragma once

#include "account/common/AccountContext.h"
#include "platform/rx/Disposable.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/CheckboxControlViewModel.h"
#include "ui/controls/InputFieldControlViewModel.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <memory>

namespace varnholm {

/// Page 1 of sign-up: first names, last name and phone number, and the privacy policy's link.
/// Next is enabled exactly while all three fields are valid.
class SignUpNameVM : public ICustomControlViewModel {
public:
    explicit SignUpNameVM(std::shared_ptr<AccountContext> context);

    std::shared_ptr<StackLayoutViewModel> FormVM;
    std::shared_ptr<CheckboxControlViewModel> PrivacyPolicyVM;
    std::shared_ptr<ButtonControlViewModel> NextButtonVM;

    QString FirstNames() const { return _firstNameVM->Text.Value(); }
    QString LastName() const { return _lastNameVM->Text.Value(); }
    QString PhoneNumber() const { return _phoneNumberVM->Text.Value(); }

    const std::shared_ptr<InputFieldControlViewModel>& FirstNameField() const { return _firstNameVM; }
    const std::shared_ptr<InputFieldControlViewModel>& LastNameField() const { return _lastNameVM; }
    const std::shared_ptr<InputFieldControlViewModel>& PhoneNumberField() const { return _phoneNumberVM; }

    /// Explains in a message popup why the phone number is asked for.
    void ShowPhoneExplanation();

private:
    void UpdateNextButton();

    std::shared_ptr<AccountContext> context_;
    std::shared_ptr<InputFieldControlViewModel> _firstNameVM;
    std::shared_ptr<InputFieldControlViewModel> _lastNameVM;
    std::shared_ptr<InputFieldControlViewModel> _phoneNumberVM;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
