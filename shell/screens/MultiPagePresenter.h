#pragma once

#include "platform/rx/DistinctUntilChanged.h"
#include "shell/navigation/ViewManager.h"
#include "shell/screens/CustomPresenter.h"
#include "shell/screens/IPageControl.h"
#include "shell/screens/MultiPageVM.h"

namespace varnholm {

/// The screen of a page stack: it shows the current page, closing the old one while the new one
/// opens, and goes back through its pages before it leaves.
template <class T>
requires std::is_base_of_v<MultiPageVM, T>
class MultiPagePresenter : public CustomPresenter<T>, public IBackNavigationHandler {
public:
    bool OverrideBack(bool force) override { return !force && this->ViewModel() && this->ViewModel()->NavigateBack(); }

protected:
    /// Follows the current page; subclasses add their own bindings in SetPageBindings.
    void SetBindingsOverride(rx::CompositeDisposable& bindings) final {
        bindings.Add((this->ViewModel()->CurrentPageViewModel().AsObservable() | rx::DistinctUntilChanged())
                         .Subscribe([this](const ViewModelPtr& page) { ShowPage(page); }));
        SetPageBindings(bindings);
    }

    virtual void SetPageBindings(rx::CompositeDisposable& bindings) { (void)bindings; }

private:
    void ShowPage(const ViewModelPtr& page) {
        if (!page) {
            return;
        }
        if (scene::SceneObject* old = _currentChild.get()) {
            IPageControl* control = FindPageControl(*old);
            if (control) {
                control->CloseAnimation()->Then([doomed = scene::ScenePtr<scene::SceneObject>(old)] {
                    if (doomed) {
                        doomed->Destroy();
                    }
                });
            } else {
                old->Destroy();
            }
        }
        const auto manager = ViewManager::Instance();
        if (!manager || !this->Object()) {
            return;
        }
        scene::SceneObject* built = manager->ViewFactory().Instantiate(page, this->Object());
        _currentChild = built;
        if (IPageControl* control = FindPageControl(*built)) {
            control->OpenAnimation();
        }
    }

    scene::ScenePtr<scene::SceneObject> _currentChild;
};

}  // namespace varnholm
