#pragma once

#include "account/common/AccountContext.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "services/session/RequestSet.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/screens/IPresenter.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/InputFieldControlViewModel.h"
#include "ui/forms/FormPresenterBaseVM.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <memory>
#include <optional>

namespace varnholm {

/// The change-password form. A refused change is reported on the failure screen and then under
/// the current-password field, which stays invalid while it holds exactly the refused password.
class ChangePasswordPresenterVM : public FormPresenterBaseVM {
public:
    explicit ChangePasswordPresenterVM(std::shared_ptr<AccountContext> context);

    rx::ReactiveProperty<TitleBarOptionsPtr> TitleBarOptions;
    std::shared_ptr<StackLayoutViewModel> FormVM;
    std::shared_ptr<ButtonControlViewModel> FooterButtonVM;
    /// The key reporting the last failure; null until one happens.
    rx::ReactiveProperty<std::optional<QString>> PasswordResponseMessage;

    const std::shared_ptr<InputFieldControlViewModel>& CurrentPasswordField() const { return _currentPasswordVM; }
    const std::shared_ptr<InputFieldControlViewModel>& NewPasswordField() const { return _newPasswordVM; }

    void ChangePassword();
    /// Puts the focus back into the current-password field while it reports a failure, so that
    /// the message shows again when the traveller returns from the failure screen.
    void FocusReportedMessage();

private:
    bool IsCurrentPasswordValid(const QString& text);
    void UpdateFooterButton();

    std::shared_ptr<AccountContext> context_;
    std::optional<QString> _previousCurrentPassword;
    std::optional<QString> lastCheckedPassword_;
    bool lastPasswordValid_ = true;
    std::shared_ptr<InputFieldControlViewModel> _currentPasswordVM;
    std::shared_ptr<InputFieldControlViewModel> _newPasswordVM;
    RequestSet requests_;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
