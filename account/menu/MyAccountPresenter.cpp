/*
 * Puts the account menu on screen at full opacity, fills its column from the view model and
 * mirrors the title bar options into the presenter's own property.
 */
#include "account/menu/MyAccountPresenter.h"

namespace varnholm {

rx::Observable<TransitionArgs> MyAccountPresenter::TransitionIn() {
    if (auto* object = Object()) {
        object->SetActive(true);
    }
    // Object() can be null, so it is checked again; the group's alpha and interactivity are
    // overwritten whatever state they were left in.
    if (auto* group = Object() ? Object()->GetComponent<scene::CanvasGroup>() : nullptr) {
        group->SetAlpha(1);
        group->SetInteractable(true);
    }
    return TransitionLibrary::ImmediateTransition();
}

void MyAccountPresenter::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    _stackLayoutControl->SetViewModel(model->StackLayoutVM);
    model->TitleBarOptions.Subscribe(bindings,
                                     [this](const TitleBarOptionsPtr& options) { titleBarOptions_.SetValue(options); });
}

}  // namespace varnholm
