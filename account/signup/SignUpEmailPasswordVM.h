#pragma once

#include "account/common/AccountContext.h"
#include "account/common/AccountOverlay.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "shell/screens/IPresenter.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/CheckboxControlViewModel.h"
#include "ui/controls/InputFieldControlViewModel.h"
#include "ui/layout/StackLayoutViewModel.h"
#include "ui/progress/FullScreenProgressVM.h"

#include <memory>

namespace varnholm {

/// Page 2 of sign-up: e-mail, password and the terms of use; it sends the registration and logs
/// the new traveller in for the running app. Next is enabled while both fields are valid and the
/// terms are accepted.
class SignUpEmailPasswordVM : public ICustomControlViewModel,
                              public std::enable_shared_from_this<SignUpEmailPasswordVM> {
public:
    SignUpEmailPasswordVM(std::shared_ptr<AccountContext> context, PresenterType returnPresenterType);

    std::shared_ptr<StackLayoutViewModel> FormVM;
    std::shared_ptr<CheckboxControlViewModel> TermsOfUse;
    std::shared_ptr<ButtonControlViewModel> NextButtonVM;
    std::shared_ptr<FullScreenProgressVM> ProgressControlVM;
    /// The panel that offers the forgotten-password form; shown when the address already has an account.
    rx::ReactiveProperty<bool> IsErrorPanelVisible{false};

    QString Email() const { return _emailVM->Text.Value(); }
    QString Password() const { return _passwordVM->Text.Value(); }
    const std::shared_ptr<InputFieldControlViewModel>& EmailField() const { return _emailVM; }
    const std::shared_ptr<InputFieldControlViewModel>& PasswordField() const { return _passwordVM; }

    /// Sends the registration; ignored while an earlier one is on show.
    void SignUp(RegisterUserRequest request);
    void OnRegisterSucceeded();
    /// `emailTaken`: the backend refused the address because it already has an account.
    void OnRegisterFailed(bool emailTaken = false);
    void ForgotPasswordClicked();

private:
    std::shared_ptr<StackLayoutViewModel> MakeErrorPanel();
    void UpdateNextButton();
    void Report(SignUpEvent event) const;

    std::shared_ptr<AccountContext> context_;
    PresenterType _returnPresenterType;
    std::shared_ptr<InputFieldControlViewModel> _emailVM;
    std::shared_ptr<InputFieldControlViewModel> _passwordVM;
    AccountOverlay overlay_;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
