/*
 * Provides what concrete layout groups share: the list of children to lay out, the totals reported
 * per axis, and the arithmetic that turns padding and alignment into positions. A derived group
 * first calls CalculateLayoutInputHorizontal to collect the children, then reports its totals
 * through SetLayoutInputForAxis, and later places the children with StartOffset and
 * SetChildAlongAxis.
 */
#include "platform/layout/LayoutGroup.h"

#include "platform/layout/LayoutRebuilder.h"
#include "platform/layout/LayoutUtility.h"
#include "platform/scene/Scene.h"

namespace varnholm::layout {

using scene::Axis;
using scene::SceneObject;

void LayoutGroup::SetPadding(const scene::RectOffset& padding) {
    if (padding_ != padding) {
        padding_ = padding;
        SetDirty();
        emit changed();
    }
}

void LayoutGroup::SetPaddingLeft(double value) {
    // The side setters replace one value and go through SetPadding, so the change check and the
    // signal live in one place. The order is left, right, top, bottom.
    SetPadding({value, padding_.right, padding_.top, padding_.bottom});
}

void LayoutGroup::SetPaddingRight(double value) {
    SetPadding({padding_.left, value, padding_.top, padding_.bottom});
}

void LayoutGroup::SetPaddingTop(double value) {
    SetPadding({padding_.left, padding_.right, value, padding_.bottom});
}

void LayoutGroup::SetPaddingBottom(double value) {
    SetPadding({padding_.left, padding_.right, padding_.top, value});
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
    if (childAlignment_ != alignment) {
        childAlignment_ = alignment;
        SetDirty();
        emit changed();
    }
}

void LayoutGroup::SetDirty() {
    if (scene::Scene* scene = GetScene(); scene && Object()) {
        scene->Layout().MarkForRebuild(Object());
    }
}

void LayoutGroup::OnHidden() {
    // The parent's layout no longer sees this group's sizes.
    if (SceneObject* object = Object(); object && !object->IsDestroyed()) {
        if (scene::Scene* scene = GetScene()) {
            scene->Layout().MarkForRebuild(object);
        }
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list is rebuilt from scratch in each horizontal pass and holds plain pointers in child
    // order. Inactive children and those that ignore layout take no space.
    rectChildren_.clear();
    for (SceneObject* child : Object()->Children()) {
        if (child->IsActiveInHierarchy() && !LayoutUtility::IgnoresLayout(*child)) {
            rectChildren_.append(child);
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(double min, double preferred, double flexible, Axis axis) {
    totalMin_[int(axis)] = min;
    totalPreferred_[int(axis)] = preferred;
    totalFlexible_[int(axis)] = flexible;
}

double LayoutGroup::AlignmentOnAxis(Axis axis) const {
    // The alignment value counts row by row through a grid of three by three. Value 5 gives column
    // 2 and row 1, so 1.0 along X (the far edge) and 0.5 along Y (the middle).
    const int alignment = int(childAlignment_);
    return axis == Axis::X ? (alignment % 3) * 0.5 : (alignment / 3) * 0.5;
}

double LayoutGroup::StartOffset(Axis axis, double requiredSpace) const {
    const double required = requiredSpace + (axis == Axis::X ? padding_.Horizontal() : padding_.Vertical());
    const double available = Component2(Object()->Size(), axis);
    const double surplus = available - required;
    // With 400 available, 320 required and padding 10 on both sides, the surplus is 60; centred,
    // the content starts at 10 + 30 = 40. When space is short the surplus is negative, and any
    // alignment but the first moves the start back beyond the padding.
    return (axis == Axis::X ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(SceneObject& child, Axis axis, double position, double size) const {
    // Positions are measured from the left and top edges, so they grow rightwards and downwards.
    child.SetInsetAndSizeFromParentEdge(axis == Axis::X ? SceneObject::Edge::Left : SceneObject::Edge::Top, position,
                                        size);
}

void LayoutGroup::SetChildAlongAxis(SceneObject& child, Axis axis, double position) const {
    // Passes no size, for groups that place a child without deciding how large it is.
    child.SetInsetFromParentEdge(axis == Axis::X ? SceneObject::Edge::Left : SceneObject::Edge::Top, position);
}

}  // namespace varnholm::layout
