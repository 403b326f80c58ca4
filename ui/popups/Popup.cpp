#include "ui/popups/Popup.h"

#include "ui/popups/PopupTweens.h"

namespace varnholm {

void Popup::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    ViewModel()->Content.Subscribe(bindings, [this](const std::shared_ptr<StackLayoutViewModel>& content) {
        if (content) {
            _content->SetViewModel(content);
        }
    });
}

AsyncHandle<> Popup::OpenAnimation() {
    return PopupTweens::DropIn(_popupRect, _popupCanvasGroup, playing_);
}

AsyncHandle<> Popup::CloseAnimation() {
    return PopupTweens::DropOut(_popupRect, _popupCanvasGroup, playing_);
}

}  // namespace varnholm
