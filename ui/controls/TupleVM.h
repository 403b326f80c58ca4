#pragma once

#include "ui/styles/LabelStyle.h"

#include "shell/binding/IUIViewModel.h"

#include <memory>

namespace varnholm {

/// A pair: one control at the left edge and one at the right edge.
class TupleVM : public BaseUIViewModel {
public:
    /// Two labels built from the styles.
    TupleVM(const ILabelStyle& textLeft, const ILabelStyle& textRight);
    /// Two controls, placed left and right whatever their own alignment was.
    TupleVM(std::shared_ptr<IUIViewModel> leftControl, std::shared_ptr<IUIViewModel> rightControl);

    rx::ReactiveProperty<std::shared_ptr<IUIViewModel>> LeftControl;
    rx::ReactiveProperty<std::shared_ptr<IUIViewModel>> RightControl;
};

}  // namespace varnholm
