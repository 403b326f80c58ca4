#include "ui/popups/SnackbarPopup.h"

#include "ui/popups/PopupTweens.h"

#include "platform/rx/DistinctUntilChanged.h"
#include "shell/util/AsyncUtils.h"

namespace varnholm {

void SnackbarPopup::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    SnackbarPopupVM& vm = *ViewModel();
    (vm.IsInteractionBlocking.AsObservable() | rx::DistinctUntilChanged())
        .Subscribe(bindings, [this](const bool& blocking) { _interactionBlocker->SetActive(blocking); });
    vm.ContentKey().Subscribe(bindings, [this](const QString& key) { _contentText->SetLocalizedKey(key); });
    vm.DismissButtonTextKey().Subscribe(bindings,
                                        [this](const QString& key) { _dismissButtonText->SetLocalizedKey(key); });
    _dismissButton->Clicked().Subscribe(bindings, [weak = std::weak_ptr(ViewModel())](const rx::Unit&) {
        if (const auto popup = weak.lock()) {
            popup->Dismiss();
        }
    });
}

AsyncHandle<> SnackbarPopup::OpenAnimation() {
    _canvasGroup->SetAlpha(0);
    return AsyncUtils::Play(CanvasGroupExtensions::AlphaTo(_canvasGroup, 1, AnimationSeconds), playing_);
}

AsyncHandle<> SnackbarPopup::CloseAnimation() {
    return AsyncUtils::Play(CanvasGroupExtensions::AlphaTo(_canvasGroup, 0, AnimationSeconds), playing_);
}

}  // namespace varnholm
