#pragma once

#include "ui/styles/BaseStyles.h"
#include "ui/styles/LayoutValues.h"

#include <vector>

namespace varnholm {

/// The settings of a column or row of child controls.
struct IStackLayoutStyle : IUIBaseStyle {
    std::vector<ControlViewModelPtr> Children;
    RectOffset Padding;
    float Spacing = 0;
    StackLayoutOrientation Orientation = StackLayoutOrientation::Vertical;
    Anchor ChildAlignment = Anchor::UpperLeft;
    bool ForceControlChildHeight = false;
    bool ForceControlChildWidth = false;
    Size2D MinimumSize;
    bool IsPooled = false;
    ForceExpandBehavior ForceExpandChildWidth = ForceExpandBehavior::Auto;
    ForceExpandBehavior ForceExpandChildHeight = ForceExpandBehavior::Auto;
};

/// An empty column that stretches over its parent.
struct StackLayoutStyle : IStackLayoutStyle {
    StackLayoutStyle() {
        HorizontalAlignment = HorizontalAlignment::Stretch;
        VerticalAlignment = VerticalAlignment::Stretch;
    }
};

}  // namespace varnholm
