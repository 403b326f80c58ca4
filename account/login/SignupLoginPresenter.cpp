/*
 * Shows the chooser's explanation and buttons in their two layouts and passes the view model's
 * title bar options on to the presenter's own property.
 */
#include "account/login/SignupLoginPresenter.h"

namespace varnholm {

void SignupLoginPresenter::OnViewModelChanged(const std::shared_ptr<SignupLoginPresenterVM>&,
                                              const std::shared_ptr<SignupLoginPresenterVM>& newValue) {
    if (!newValue) {
        return;
    }
    _explanationLabelStackLayout->SetViewModel(newValue->ExplanationLabelVM);
    _buttonStackLayout->SetViewModel(newValue->ButtonStackLayoutVM);
}

void SignupLoginPresenter::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    // Needs a view model to be set already. The subscription is tied to bindings, and later
    // changes of the options are passed on too.
    ViewModel()->TitleBarOptionsObservable.Subscribe(
        bindings, [this](const TitleBarOptionsPtr& options) { titleBarOptions_.SetValue(options); });
}

}  // namespace varnholm
