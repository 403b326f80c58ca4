/*
 * Applies a scroll view model to the scroll rect. The two direction switches are passed straight
 * through, while each content value makes ShowContent tear down the old view and build another.
 */
#include "ui/controls/ScrollViewControl.h"

#include "shell/binding/UIViewExtensions.h"
#include "shell/binding/ViewFactory.h"
#include "shell/navigation/ViewManager.h"

#include "platform/scene/TransformExtensions.h"

namespace varnholm {

void ScrollViewControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    ScrollViewControlViewModel& vm = *ViewModel();
    UIViewExtensions::BindAllIUIViewModelProperties(vm, controlRect_, bindings);
    vm.Content.Subscribe(bindings, [this](const ViewModelPtr& content) { ShowContent(content); });
    vm.HorizontalScroll.Subscribe(bindings, [this](const bool& on) { scrollRect_->SetHorizontal(on); });
    vm.VerticalScroll.Subscribe(bindings, [this](const bool& on) { scrollRect_->SetVertical(on); });
}

void ScrollViewControl::ShowContent(const ViewModelPtr& content) {
    // The old content goes before the new one is built.
    scene::TransformExtensions::DestroyChildren(*Object());
    // Cleared before the early return, so the scroll rect does not keep pointing at a destroyed
    // view when there is no content or no view manager.
    scrollRect_->SetContent(nullptr);
    const auto manager = ViewManager::Instance();
    if (!content || !manager) {
        return;
    }
    // Built under the control's own object, where the next call's DestroyChildren finds it.
    scrollRect_->SetContent(manager->ViewFactory().Instantiate(content, Object()));
}

}  // namespace varnholm
