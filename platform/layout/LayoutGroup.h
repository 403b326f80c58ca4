#pragma once

#include "platform/layout/LayoutInterfaces.h"
#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

#include <QList>

namespace varnholm::layout {

/// The base of row, column and grid groups: padding, where the children sit (nine alignments)
/// and the sizes the group asks for, computed from its children.
class LayoutGroup : public scene::Component, public ILayoutElement, public ILayoutController {
    Q_OBJECT
    Q_PROPERTY(double paddingLeft READ PaddingLeft WRITE SetPaddingLeft NOTIFY changed)
    Q_PROPERTY(double paddingRight READ PaddingRight WRITE SetPaddingRight NOTIFY changed)
    Q_PROPERTY(double paddingTop READ PaddingTop WRITE SetPaddingTop NOTIFY changed)
    Q_PROPERTY(double paddingBottom READ PaddingBottom WRITE SetPaddingBottom NOTIFY changed)
    Q_PROPERTY(Alignment childAlignment READ ChildAlignment WRITE SetChildAlignment NOTIFY changed)

public:
    enum Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    Q_ENUM(Alignment)

    const scene::RectOffset& Padding() const { return padding_; }
    void SetPadding(const scene::RectOffset& padding);
    double PaddingLeft() const { return padding_.left; }
    double PaddingRight() const { return padding_.right; }
    double PaddingTop() const { return padding_.top; }
    double PaddingBottom() const { return padding_.bottom; }
    void SetPaddingLeft(double value);
    void SetPaddingRight(double value);
    void SetPaddingTop(double value);
    void SetPaddingBottom(double value);
    Alignment ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(Alignment alignment);

    void CalculateLayoutInputHorizontal() override;
    double MinWidth() const override { return totalMin_[0]; }
    double PreferredWidth() const override { return totalPreferred_[0]; }
    double FlexibleWidth() const override { return totalFlexible_[0]; }
    double MinHeight() const override { return totalMin_[1]; }
    double PreferredHeight() const override { return totalPreferred_[1]; }
    double FlexibleHeight() const override { return totalFlexible_[1]; }

    /// Marks this group's layout for the next frame.
    void SetDirty();

signals:
    void changed();

protected:
    void OnShown() override { SetDirty(); }
    void OnHidden() override;
    void OnResized() override { SetDirty(); }
    void OnChildrenChanged() override { SetDirty(); }

    /// The active children that take part, in sibling order (filled by the horizontal input pass).
    const QList<scene::SceneObject*>& RectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(double min, double preferred, double flexible, scene::Axis axis);
    double TotalMin(scene::Axis axis) const { return totalMin_[int(axis)]; }
    double TotalPreferred(scene::Axis axis) const { return totalPreferred_[int(axis)]; }
    double TotalFlexible(scene::Axis axis) const { return totalFlexible_[int(axis)]; }
    /// 0, 0.5 or 1: how far along the free space the children sit on `axis` (y counts from the top).
    double AlignmentOnAxis(scene::Axis axis) const;
    /// Where content of `requiredSpace` (without padding) starts on `axis`, from the left or top edge.
    double StartOffset(scene::Axis axis, double requiredSpace) const;
    /// Places a child on `axis` at `position` from the left or top edge, with `size` when given.
    void SetChildAlongAxis(scene::SceneObject& child, scene::Axis axis, double position, double size) const;
    void SetChildAlongAxis(scene::SceneObject& child, scene::Axis axis, double position) const;

private:
    scene::RectOffset padding_;
    Alignment childAlignment_ = UpperLeft;
    QList<scene::SceneObject*> rectChildren_;
    double totalMin_[2] = {0, 0};
    double totalPreferred_[2] = {0, 0};
    double totalFlexible_[2] = {0, 0};
};

}  // namespace varnholm::layout
