#pragma once

#include "shell/binding/CustomControl.h"
#include "shell/popups/IPopupViewModel.h"

#include "platform/rx/Disposable.h"

namespace varnholm {

/// The base of every popup's view: bound to its view model, with an open and a close animation
/// that the popup host waits for. Without animations a popup is shown and removed at once.
template <class ViewModelType>
class PopupControlBase : public CustomControl<ViewModelType>, public IPopupControl {
public:
    AsyncHandle<> OpenAnimation() override { return AsyncResult<>::CompletedResult(); }
    AsyncHandle<> CloseAnimation() override { return AsyncResult<>::CompletedResult(); }

protected:
    void OnDestroying() override {
        playing_.Dispose();
        CustomControl<ViewModelType>::OnDestroying();
    }

    /// The animations running on the app's tween manager; they stop with the popup.
    rx::CompositeDisposable playing_;
};

/// The base of a page shown inside a page-stack popup or screen, with the same two animations.
template <class ViewModelType = ICustomControlViewModel>
class Page : public PopupControlBase<ViewModelType> {};

/// What a page-stack view needs of a page, whatever its view model.
inline IPopupControl* FindPageAnimations(const scene::SceneObject& object) {
    for (scene::Component* component : object.Components()) {
        if (auto* page = dynamic_cast<IPopupControl*>(component)) {
            return page;
        }
    }
    return nullptr;
}

}  // namespace varnholm
