#pragma once

#include "ui/styles/LayoutValues.h"
#include "ui/styles/TextValues.h"

#include <vector>

namespace varnholm {

/// Whether a stack layout sets and stretches its children along each axis.
struct ChildSizing {
    bool controlWidth = false;
    bool expandWidth = false;
    bool controlHeight = false;
    bool expandHeight = false;
    friend bool operator==(const ChildSizing&, const ChildSizing&) = default;
};

/// One child as the fitter measures it: its rectangle and, when it declares one, its preferred size.
struct MeasuredChild {
    float width = 0;
    float height = 0;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

/// The sizing decisions of stack layouts and of the fitter that makes a layout follow its children.
namespace LayoutRules {

/// `Auto` stretches children across the stacking direction: a column's children take its width.
ChildSizing Sizing(StackLayoutOrientation orientation, ForceExpandBehavior expandWidth,
                   ForceExpandBehavior expandHeight, bool forceControlWidth, bool forceControlHeight);

/// The size a layout takes around its children; `current` stays for a direction it does not follow.
Size2D FitToChildren(const std::vector<MeasuredChild>& children, StackLayoutOrientation orientation,
                     const RectOffset& padding, float spacing, bool expandWidth, bool expandHeight, Size2D current,
                     Size2D minSize, Size2D maxSize);

}  // namespace LayoutRules
}  // namespace varnholm
