#pragma once

#include "account/common/AccountContext.h"
#include "services/session/RequestSet.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/InputFieldControlViewModel.h"
#include "ui/forms/FormPresenterBaseVM.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <memory>

namespace varnholm {

/// The forgotten-password form: one e-mail field, any text accepted (the backend decides). Its
/// success leads back to the login form, its failure back to itself.
class ResetPasswordPresenterVM : public FormPresenterBaseVM {
public:
    explicit ResetPasswordPresenterVM(std::shared_ptr<AccountContext> context);

    std::shared_ptr<StackLayoutViewModel> FormVM;
    std::shared_ptr<ButtonControlViewModel> ResetButtonVM;

    QString Email() const { return _emailVM->Text.Value(); }
    const std::shared_ptr<InputFieldControlViewModel>& EmailField() const { return _emailVM; }

    void Reset();

private:
    std::shared_ptr<AccountContext> context_;
    std::shared_ptr<InputFieldControlViewModel> _emailVM;
    RequestSet requests_;
};

}  // namespace varnholm
