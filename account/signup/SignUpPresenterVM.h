#pragma once

#include "account/common/AccountContext.h"
#include "account/signup/SignUpEmailPasswordVM.h"
#include "account/signup/SignUpNameVM.h"
#include "shell/screens/IPresenter.h"
#include "shell/screens/MultiPageVM.h"

#include <memory>

namespace varnholm {

/// The two-page sign-up: names and phone number, then e-mail and password. Back on page 2 returns
/// to page 1 with its texts.
class SignUpPresenterVM : public MultiPageVM {
public:
    SignUpPresenterVM(std::shared_ptr<AccountContext> context, PresenterType returnPresenterType);

    const std::shared_ptr<SignUpNameVM> NameVM;
    const std::shared_ptr<SignUpEmailPasswordVM> EmailPasswordVM;

    /// Collects both pages into one registration and sends it.
    void SignUp();
    /// What `SignUp` sends.
    RegisterUserRequest MakeRequest() const;

private:
    std::shared_ptr<AccountContext> context_;
};

}  // namespace varnholm
