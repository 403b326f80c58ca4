/*
 * Builds the view model of a left and right pair; both constructors end in the one that takes
 * controls, which changes the alignment of the very objects passed in.
 */
#include "ui/controls/TupleVM.h"

#include "ui/controls/LabelControlViewModel.h"

namespace varnholm {

TupleVM::TupleVM(const ILabelStyle& textLeft, const ILabelStyle& textRight)
    : TupleVM(std::make_shared<LabelControlViewModel>(textLeft), std::make_shared<LabelControlViewModel>(textRight)) {}

TupleVM::TupleVM(std::shared_ptr<IUIViewModel> leftControl, std::shared_ptr<IUIViewModel> rightControl) {
    // Either side may be null: it is then skipped here and stored as null below.
    if (leftControl) {
        leftControl->HorizontalAlignment().SetValue(varnholm::HorizontalAlignment::Left);
    }
    if (rightControl) {
        rightControl->HorizontalAlignment().SetValue(varnholm::HorizontalAlignment::Right);
    }
    LeftControl.SetValue(std::move(leftControl));
    RightControl.SetValue(std::move(rightControl));
    HorizontalAlignment().SetValue(varnholm::HorizontalAlignment::Stretch);
    VerticalAlignment().SetValue(varnholm::VerticalAlignment::Stretch);
}

}  // namespace varnholm
