/*
 * Connects the forgotten-password view model's form and send button to their controls, and leaves
 * the controls as they are when the view model is taken away.
 */
#include "account/login/ResetPasswordPresenter.h"

namespace varnholm {

void ResetPasswordPresenter::OnViewModelChanged(const std::shared_ptr<ResetPasswordPresenterVM>&,
                                                const std::shared_ptr<ResetPasswordPresenterVM>& newValue) {
    if (!newValue) {
        return;
    }
    _form->SetViewModel(newValue->FormVM);
    _footer->SetViewModel(newValue->ResetButtonVM);
}

}  // namespace varnholm
