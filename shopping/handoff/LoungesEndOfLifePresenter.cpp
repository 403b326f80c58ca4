/*
 * Passes the view model's title bar options and content on to the screen for as long as the given
 * bindings live.
 */
#include "shopping/handoff/LoungesEndOfLifePresenter.h"

namespace varnholm::shopping {

void LoungesEndOfLifePresenter::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    model->TitleBarOptions.AsObservable().Subscribe(
        bindings, [this](const TitleBarOptionsPtr& options) { titleBarOptions_.SetValue(options); });
    model->Content.AsObservable().Subscribe(bindings, [this](const std::shared_ptr<StackLayoutViewModel>& content) {
        // Content that arrives while no layout is set is dropped.
        if (content_) {
            content_->SetViewModel(content);
        }
    });
}

}  // namespace varnholm::shopping
