/*
 * Pairs a button's view model with a second one for the content beside it.
 */
#pragma once

#include "ui/controls/ButtonControlViewModel.h"

#include <memory>

namespace varnholm {

/// A button with side content beside it.
class SideContentButtonVM : public ICustomControlViewModel {
public:
    SideContentButtonVM(std::shared_ptr<ButtonControlViewModel> buttonVM, ViewModelPtr leftRightVM)
        : ButtonVM(std::move(buttonVM)), LeftRightVM(std::move(leftRightVM)) {}

    // SideContentButtonControl reads both values once, when it gets its first view model, so they
    // must be in place by then.
    rx::ReactiveProperty<std::shared_ptr<ButtonControlViewModel>> ButtonVM;
    rx::ReactiveProperty<ViewModelPtr> LeftRightVM;
};

}  // namespace varnholm
