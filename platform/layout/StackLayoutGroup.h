#pragma once

#include "platform/layout/LayoutGroup.h"

namespace varnholm::layout {

/// Lays its children out in one row or one column with spacing. With control-child-size it sets
/// their sizes from their layout elements; force-expand shares free space among them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    Q_OBJECT
    Q_PROPERTY(double spacing READ Spacing WRITE SetSpacing NOTIFY changed)
    Q_PROPERTY(bool childControlWidth READ ChildControlWidth WRITE SetChildControlWidth NOTIFY changed)
    Q_PROPERTY(bool childControlHeight READ ChildControlHeight WRITE SetChildControlHeight NOTIFY changed)
    Q_PROPERTY(bool childForceExpandWidth READ ChildForceExpandWidth WRITE SetChildForceExpandWidth NOTIFY changed)
    Q_PROPERTY(bool childForceExpandHeight READ ChildForceExpandHeight WRITE SetChildForceExpandHeight NOTIFY changed)

public:
    bool IsVertical() const { return vertical_; }
    double Spacing() const { return spacing_; }
    void SetSpacing(double spacing);
    bool ChildControlWidth() const { return controlSize_[0]; }
    bool ChildControlHeight() const { return controlSize_[1]; }
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildControlWidth(bool value) { SetFlag(controlSize_[0], value); }
    void SetChildControlHeight(bool value) { SetFlag(controlSize_[1], value); }
    void SetChildForceExpandWidth(bool value) { SetFlag(forceExpand_[0], value); }
    void SetChildForceExpandHeight(bool value) { SetFlag(forceExpand_[1], value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct ChildSizes {
        double min;
        double preferred;
        double flexible;
    };
    ChildSizes GetChildSizes(const scene::SceneObject& child, scene::Axis axis) const;
    void CalcAlongAxis(scene::Axis axis);
    void SetChildrenAlongAxis(scene::Axis axis);
    void SetFlag(bool& flag, bool value);

    bool vertical_;
    double spacing_ = 0;
    bool controlSize_[2] = {true, true};
    bool forceExpand_[2] = {true, true};
};

/// Children side by side, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    Q_OBJECT
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

/// Children one below the other, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    Q_OBJECT
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace varnholm::layout
