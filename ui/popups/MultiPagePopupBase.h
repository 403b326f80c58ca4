#pragma once

#include "ui/popups/MultiPagePopupBaseVM.h"
#include "ui/popups/PopupControlBase.h"

#include "shell/binding/ViewFactory.h"
#include "shell/navigation/ViewManager.h"

#include "platform/rx/DistinctUntilChanged.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScenePtr.h"

namespace varnholm {

/// The view of a page-stack popup: it shows the current page of its view model, letting the page
/// that leaves play its close animation before it goes.
template <class THostedVM, class TReturn>
class MultiPagePopupBase : public PopupControlBase<MultiPagePopupBaseVM<THostedVM, TReturn>> {
public:
    using ViewModelType = MultiPagePopupBaseVM<THostedVM, TReturn>;

    /// Where pages are built; the popup's own object when not set.
    scene::SceneObject* ContentParent = nullptr;

    /// The object of the page shown, or null.
    scene::SceneObject* CurrentChild() const { return _currentChild.get(); }

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override {
        (this->ViewModel()->CurrentPageViewModel().AsObservable() | rx::DistinctUntilChanged())
            .Subscribe(bindings, [this](const std::shared_ptr<THostedVM>& page) { ShowPage(page); });
        SetPageBindingsOverride(bindings);
    }

    /// Derived popups bind their own parts here.
    virtual void SetPageBindingsOverride(rx::CompositeDisposable& bindings) { (void)bindings; }

    scene::SceneObject* GetParentForNewView() const { return ContentParent ? ContentParent : this->Object(); }

private:
    void ShowPage(const std::shared_ptr<THostedVM>& page) {
        if (!page) {
            return;
        }
        if (scene::SceneObject* leaving = _currentChild.get()) {
            if (IPopupControl* animations = FindPageAnimations(*leaving)) {
                animations->CloseAnimation()->Then([guard = scene::ScenePtr<scene::SceneObject>(leaving)] {
                    if (guard) {
                        guard->Destroy();
                    }
                });
            } else {
                leaving->Destroy();
            }
        }
        const auto manager = ViewManager::Instance();
        _currentChild = manager ? manager->ViewFactory().Instantiate(page, GetParentForNewView()) : nullptr;
        if (scene::SceneObject* shown = _currentChild.get()) {
            if (IPopupControl* animations = FindPageAnimations(*shown)) {
                animations->OpenAnimation();
            }
        }
    }

    scene::ScenePtr<scene::SceneObject> _currentChild;
};

}  // namespace varnholm
