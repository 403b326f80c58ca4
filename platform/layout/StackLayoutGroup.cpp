#include "platform/layout/StackLayoutGroup.h"

#include "platform/layout/LayoutUtility.h"

namespace varnholm::layout {

using scene::Axis;
using scene::SceneObject;

void HorizontalOrVerticalLayoutGroup::SetSpacing(double spacing) {
    if (spacing_ != spacing) {
        spacing_ = spacing;
        SetDirty();
        emit changed();
    }
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool value) {
    if (flag != value) {
        flag = value;
        SetDirty();
        emit changed();
    }
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(Axis::X);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(Axis::Y);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(Axis::X);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(Axis::Y);
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const SceneObject& child,
                                                                                           Axis axis) const {
    ChildSizes sizes{};
    if (controlSize_[int(axis)]) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // A child whose size the group leaves alone asks for exactly the size it has.
        const double size = Component2(child.Size(), axis);
        sizes = {size, size, 0};
    }
    if (forceExpand_[int(axis)]) {
        sizes.flexible = std::max(sizes.flexible, 1.0);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(Axis axis) {
    const double padding = axis == Axis::X ? Padding().Horizontal() : Padding().Vertical();
    const bool acrossStack = vertical_ != (axis == Axis::Y);
    double totalMin = padding;
    double totalPreferred = padding;
    double totalFlexible = 0;
    for (const SceneObject* child : RectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        if (acrossStack) {
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing_;
            totalPreferred += sizes.preferred + spacing_;
            totalFlexible += sizes.flexible;
        }
    }
    if (!acrossStack && !RectChildren().isEmpty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(Axis axis) {
    const double size = Component2(Object()->Size(), axis);
    const bool control = controlSize_[int(axis)];
    const double alignment = AlignmentOnAxis(axis);
    const bool acrossStack = vertical_ != (axis == Axis::Y);
    const double padding = axis == Axis::X ? Padding().Horizontal() : Padding().Vertical();
    const QList<SceneObject*> children = RectChildren();

    if (acrossStack) {
        const double inner = size - padding;
        for (SceneObject* child : children) {
            const ChildSizes sizes = GetChildSizes(*child, axis);
            const double required = std::clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            const double start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const double offsetInCell = (required - Component2(child->Size(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    double position = axis == Axis::X ? Padding().left : Padding().top;
    double flexibleMultiplier = 0;
    const double surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0) {
            position = StartOffset(axis, TotalPreferred(axis) - padding);
        } else {
            flexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    // Between minimum and preferred size, every child shrinks by the same fraction.
    double minToPreferred = 0;
    if (TotalMin(axis) != TotalPreferred(axis)) {
        minToPreferred = scene::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    }
    for (SceneObject* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        const double childSize =
            scene::Lerp(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const double offsetInCell = (childSize - Component2(child->Size(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        position += childSize + spacing_;
    }
}

}  // namespace varnholm::layout
