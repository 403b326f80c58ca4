/*
 * Carries a scroll view's content and its two direction switches, all of which the control follows
 * while bound.
 */
#pragma once

#include "shell/binding/IUIViewModel.h"

namespace varnholm {

/// A scroll view around one content, stretched over its parent.
class ScrollViewControlViewModel : public BaseUIViewModel {
public:
    ScrollViewControlViewModel(ViewModelPtr content, bool horizontalScroll, bool verticalScroll)
        : Content(std::move(content)), HorizontalScroll(horizontalScroll), VerticalScroll(verticalScroll) {
        // The alignments belong to the base class, so they are set in the body and not in the
        // initializer list.
        HorizontalAlignment().SetValue(varnholm::HorizontalAlignment::Stretch);
        VerticalAlignment().SetValue(varnholm::VerticalAlignment::Stretch);
    }

    // Null is allowed and leaves the scroll view empty.
    rx::ReactiveProperty<ViewModelPtr> Content;
    rx::ReactiveProperty<bool> HorizontalScroll;
    rx::ReactiveProperty<bool> VerticalScroll;
};

}  // namespace varnholm
