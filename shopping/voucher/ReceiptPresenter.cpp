/*
 * Binds the voucher model's title bar, page and footer button to the screen's controls, and sends
 * the user home once the screen leaves the back stack. Each new footer button brings its own
 * visibility subscription, held apart from the form bindings.
 */
#include "shopping/voucher/ReceiptPresenter.h"

#include "shell/navigation/ViewManager.h"

namespace varnholm::shopping {

void ReceiptPresenter::SetFormBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    model->TitleBarOptions.AsObservable().Subscribe(
        bindings, [this](const TitleBarOptionsPtr& options) { titleBarOptions_.SetValue(options); });
    model->StackLayoutVM.AsObservable().Subscribe(
        bindings, [this](const std::shared_ptr<StackLayoutViewModel>& page) { formArea_->SetViewModel(page); });
    model->FooterButtonVM.AsObservable().Subscribe(
        bindings, [this](const std::shared_ptr<ButtonControlViewModel>& button) {
            footerHost_->SetViewModel(button);
            // Hidden first, so a null button shows no footer. For a real button the serial
            // disposable then swaps the previous button's visibility subscription for the new one.
            footer_->SetActive(false);
            if (button) {
                footerVisibility_.Set(button->IsVisible().AsObservable().Subscribe(
                    [this](bool visible) { footer_->SetActive(visible); }));
            }
        });
}

void ReceiptPresenter::OnRemovedFromBackStack() {
    FormPresenterBase::OnRemovedFromBackStack();
    if (const auto navigation = ViewManager::Instance(); navigation && navigation->HomePresenterType()) {
        navigation->ReturnToPresenter(navigation->HomePresenterType());
    }
}

}  // namespace varnholm::shopping
