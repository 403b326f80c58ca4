/*
 * Calculates, without keeping any state, which axes a stack layout controls and stretches its
 * children on, and how large a container must be to enclose measured children. The container size
 * adds the children up along the stacking direction and takes the largest across it. Both
 * directions are clamped at the end.
 */
#include "ui/layout/LayoutRules.h"

#include <algorithm>

namespace varnholm::LayoutRules {

// Stretching an axis implies controlling it, while control can also be forced alone. A vertical
// stack with both behaviours Auto and nothing forced gets both width flags true and both height
// flags false.
ChildSizing Sizing(StackLayoutOrientation orientation, ForceExpandBehavior expandWidth,
                   ForceExpandBehavior expandHeight, bool forceControlWidth, bool forceControlHeight) {
    ChildSizing sizing;
    sizing.expandWidth = expandWidth == ForceExpandBehavior::Auto ? orientation == StackLayoutOrientation::Vertical
                                                                  : expandWidth == ForceExpandBehavior::Enabled;
    sizing.controlWidth = sizing.expandWidth || forceControlWidth;
    sizing.expandHeight = expandHeight == ForceExpandBehavior::Auto ? orientation == StackLayoutOrientation::Horizontal
                                                                    : expandHeight == ForceExpandBehavior::Enabled;
    sizing.controlHeight = sizing.expandHeight || forceControlHeight;
    return sizing;
}

namespace {

float Clamp(float value, float minimum, float maximum) {
    // A maximum of 0 makes the minimum the maximum too.
    const float upper = maximum == 0 ? minimum : maximum;
    // The minimum is applied last, so it wins over a smaller maximum: 80 with limits 100 and 60
    // gives 100.
    return std::max(minimum, std::min(value, upper));
}

}  // namespace

Size2D FitToChildren(const std::vector<MeasuredChild>& children, StackLayoutOrientation orientation,
                     const RectOffset& padding, float spacing, bool expandWidth, bool expandHeight, Size2D current,
                     Size2D minSize, Size2D maxSize) {
    if (children.empty()) {
        return current;
    }
    Size2D size = current;
    // Needs the empty check above: size() - 1 is unsigned and would wrap for no children.
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    if (expandHeight) {
        if (orientation == StackLayoutOrientation::Vertical) {
            float sum = 0;
            for (const auto& child : children) {
                // A negative preferred size means none was declared, so the measured one counts.
                // Heights 20, 30 and 50 with spacing 10 and padding 5 above and below give 10 +
                // 100 + 20 = 130.
                sum += child.preferredHeight >= 0 ? child.preferredHeight : child.height;
            }
            size.height = static_cast<float>(padding.top + padding.bottom) + sum + gaps;
        } else {
            float tallest = 0;
            for (const auto& child : children) {
                tallest = std::max(tallest, child.height);
            }
            size.height = tallest + static_cast<float>(padding.top + padding.bottom);
        }
    }
    if (expandWidth) {
        if (orientation == StackLayoutOrientation::Horizontal) {
            float sum = 0;
            for (const auto& child : children) {
                sum += child.preferredWidth >= 0 ? child.preferredWidth : child.width;
            }
            size.width = static_cast<float>(padding.left + padding.right) + sum + gaps;
        } else {
            float widest = 0;
            for (const auto& child : children) {
                widest = std::max(widest, child.width);
            }
            size.width = widest + static_cast<float>(padding.left + padding.right);
        }
    }
    // The limits also apply to a direction that is not followed, so `current` can still change
    // there.
    size.width = Clamp(size.width, minSize.width, maxSize.width);
    size.height = Clamp(size.height, minSize.height, maxSize.height);
    return size;
}

}  // namespace varnholm::LayoutRules
