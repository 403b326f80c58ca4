/*
 * Connects the promo-code form, its footer button and its title bar to the view model.
 */
#include "account/profile/AddPromocodePresenter.h"

namespace varnholm {

void AddPromocodePresenter::OnViewModelChanged(const std::shared_ptr<AddPromocodePresenterVM>&,
                                               const std::shared_ptr<AddPromocodePresenterVM>& newValue) {
    // A null view model means there is nothing to show; the controls then keep what they were last
    // given.
    if (!newValue) {
        return;
    }
    _form->SetViewModel(newValue->FormVM);
    _footer->SetViewModel(newValue->FooterButtonVM);
}

void AddPromocodePresenter::SetFormBindingsOverride(rx::CompositeDisposable& bindings) {
    ViewModel()->TitleBarOptions.Subscribe(
        bindings, [this](const TitleBarOptionsPtr& options) { titleBarOptions_.SetValue(options); });
}

}  // namespace varnholm
