/*
 * Passes the notice model's title bar options and content stack on to the screen whenever they
 * change. Both subscriptions go into the bindings handed in, so they end with those.
 */
#include "parking/handoff/ParkingEndOfLifePresenter.h"

namespace varnholm {

void ParkingEndOfLifePresenter::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    model->TitleBarOptions.AsObservable().Subscribe(
        bindings, [this](const TitleBarOptionsPtr& options) { titleBarOptions_.SetValue(options); });
    model->Content.AsObservable().Subscribe(bindings, [this](const std::shared_ptr<StackLayoutViewModel>& content) {
        if (_content) {
            _content->SetViewModel(content);
        }
    });
}

}  // namespace varnholm
