#pragma once

#include "account/common/AccountContext.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/screens/IPresenter.h"
#include "ui/layout/StackLayoutViewModel.h"

#include "platform/rx/ReactiveProperty.h"

#include <memory>

namespace varnholm {

/// The chooser shown whenever the app needs an account: log in or sign up. It carries the screen to
/// return to once the traveller is logged in.
class SignupLoginPresenterVM : public ICustomControlViewModel {
public:
    /// With the running app's account context.
    explicit SignupLoginPresenterVM(PresenterType returnPresenterType);
    SignupLoginPresenterVM(std::shared_ptr<AccountContext> context, PresenterType returnPresenterType);

    std::shared_ptr<StackLayoutViewModel> ExplanationLabelVM;
    std::shared_ptr<StackLayoutViewModel> ButtonStackLayoutVM;
    rx::ReactiveProperty<TitleBarOptionsPtr> TitleBarOptionsObservable;

    PresenterType ReturnPresenterType() const { return _returnPresenterType; }

    void GoToLoginForm();
    void GoToSignUpForm();

private:
    std::shared_ptr<AccountContext> context_;
    PresenterType _returnPresenterType;
};

}  // namespace varnholm
