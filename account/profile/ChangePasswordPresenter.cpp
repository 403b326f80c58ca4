/*
 * Connects the change-password view model to the screen: a new model hands its form and footer to
 * the two controls, its title bar options are copied into the screen's own property, and
 * navigating back puts the focus on a failure still being reported.
 */
#include "account/profile/ChangePasswordPresenter.h"

namespace varnholm {

void ChangePasswordPresenter::OnViewModelChanged(const std::shared_ptr<ChangePasswordPresenterVM>&,
                                                 const std::shared_ptr<ChangePasswordPresenterVM>& newValue) {
    // Without a new model both controls keep what they last showed.
    if (!newValue) {
        return;
    }
    _form->SetViewModel(newValue->FormVM);
    _footer->SetViewModel(newValue->FooterButtonVM);
}

void ChangePasswordPresenter::OnNavigatedBack(IPresenter* previous, const std::any& parameter) {
    FormPresenterBase<ChangePasswordPresenterVM>::OnNavigatedBack(previous, parameter);
    if (const auto& model = ViewModel()) {
        model->FocusReportedMessage();
    }
}

void ChangePasswordPresenter::SetFormBindingsOverride(rx::CompositeDisposable& bindings) {
    ViewModel()->TitleBarOptions.Subscribe(
        bindings, [this](const TitleBarOptionsPtr& options) { titleBarOptions_.SetValue(options); });
}

}  // namespace varnholm
