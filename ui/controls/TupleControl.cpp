/*
 * Binds a pair's general view properties to its rectangle and hands each side's view model to a
 * content host.
 */
#include "ui/controls/TupleControl.h"

#include "shell/binding/UIViewExtensions.h"

namespace varnholm {

void TupleControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    TupleVM& vm = *ViewModel();
    UIViewExtensions::BindAllIUIViewModelProperties(vm, controlRect_, bindings);
    vm.LeftControl.Subscribe(bindings, [this](const std::shared_ptr<IUIViewModel>& left) {
        // The cast gives null for a view model that is not an ICustomControlViewModel, and the
        // host is then given null.
        left_->SetViewModel(std::dynamic_pointer_cast<ICustomControlViewModel>(left));
    });
    vm.RightControl.Subscribe(bindings, [this](const std::shared_ptr<IUIViewModel>& right) {
        right_->SetViewModel(std::dynamic_pointer_cast<ICustomControlViewModel>(right));
    });
}

}  // namespace varnholm
