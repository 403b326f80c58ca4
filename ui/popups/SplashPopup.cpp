#include "ui/popups/SplashPopup.h"

#include "ui/styles/ColorDefinitions.h"

#include "shell/util/AsyncResult.h"

namespace varnholm {

void SplashPopup::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    SplashPopupVM& vm = *ViewModel();
    vm.BackgroundColorName.Subscribe(bindings, [this](const ColorName& color) {
        if (color != ColorName::Undefined) {
            _panel->SetColor(ColorDefinitions::Instance().GetColor(color));
        }
    });
    vm.Content.Subscribe(bindings,
                         [this](const std::shared_ptr<StackLayoutViewModel>& stack) { _content->SetViewModel(stack); });
}

AsyncHandle<> SplashPopup::OpenAnimation() {
    return AsyncResult<>::CompletedResult();
}

AsyncHandle<> SplashPopup::CloseAnimation() {
    return AsyncResult<>::CompletedResult();
}

}  // namespace varnholm
