/*
 * Gives the login screen its fixed title and hands the view model's form, button and progress
 * parts to the three controls that show them.
 */
#include "account/login/LoginPresenter.h"

namespace varnholm {

LoginPresenter::LoginPresenter() {
    auto options = std::make_shared<FormTitleBar>();
    options->TitleKey = QStringLiteral("LoginForm.Title");
    titleBarOptions_.SetValue(options);
}

void LoginPresenter::OnViewModelChanged(const std::shared_ptr<LoginPresenterVM>&,
                                        const std::shared_ptr<LoginPresenterVM>& newValue) {
    // With no new view model, the controls keep what they were last given.
    if (!newValue) {
        return;
    }
    _form->SetViewModel(newValue->FormVM);
    _footer->SetViewModel(newValue->LoginButtonVM);
    _progressHost->SetViewModel(newValue->ProgressControlVM);
}

}  // namespace varnholm
