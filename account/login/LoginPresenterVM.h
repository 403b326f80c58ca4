#pragma once

#include "account/common/AccountContext.h"
#include "account/common/AccountOverlay.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "shell/screens/IPresenter.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/CheckboxControlViewModel.h"
#include "ui/controls/InputFieldControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/layout/StackLayoutViewModel.h"
#include "ui/progress/FullScreenProgressVM.h"

#include <memory>

namespace varnholm {

/// The login form: e-mail, password, remember-me and the way to the forgotten-password form. The
/// answer shows on the form's own overlay for 3 s; a success then returns to the screen that asked
/// for the account.
class LoginPresenterVM : public ICustomControlViewModel, public std::enable_shared_from_this<LoginPresenterVM> {
public:
    LoginPresenterVM(std::shared_ptr<AccountContext> context, PresenterType returnPresenterType);

    std::shared_ptr<StackLayoutViewModel> FormVM;
    std::shared_ptr<ButtonControlViewModel> LoginButtonVM;
    std::shared_ptr<FullScreenProgressVM> ProgressControlVM;

    /// The field texts as typed; nothing is trimmed.
    QString Email() const { return _emailVM->Text.Value(); }
    QString Password() const { return _passwordVM->Text.Value(); }
    bool RememberMe() const { return _staySignedInVM->IsChecked.Value(); }

    const std::shared_ptr<InputFieldControlViewModel>& EmailField() const { return _emailVM; }
    const std::shared_ptr<InputFieldControlViewModel>& PasswordField() const { return _passwordVM; }
    const std::shared_ptr<CheckboxControlViewModel>& StaySignedIn() const { return _staySignedInVM; }

    /// Sends the login; ignored while an earlier one is on show.
    void Login();
    void ForgotPassword();
    void OnSubmitSucceeded();
    void OnSubmitFailed();

private:
    std::shared_ptr<AccountContext> context_;
    PresenterType _returnPresenterType;
    std::shared_ptr<InputFieldControlViewModel> _emailVM;
    std::shared_ptr<InputFieldControlViewModel> _passwordVM;
    std::shared_ptr<CheckboxControlViewModel> _staySignedInVM;
    std::shared_ptr<LabelControlViewModel> _failedLoginVM;
    AccountOverlay overlay_;
};

}  // namespace varnholm
