/*
 * Holds the grid's settings and plugs it into the layout passes of LayoutGroup. Every child gets
 * cellSize, whatever sizes it asks for itself. The setters share one private helper that marks the
 * layout dirty and signals only on a real change.
 */
#pragma once

#include "platform/layout/LayoutGroup.h"

#include <QPointF>

namespace varnholm::layout {

/// Lays its children out in cells of one size, filling rows or columns from a start corner,
/// with a free, fixed-column or fixed-row count.
class GridLayoutGroup : public LayoutGroup {
    Q_OBJECT
    Q_PROPERTY(Corner startCorner READ StartCorner WRITE SetStartCorner NOTIFY changed)
    Q_PROPERTY(StartAxisKind startAxis READ StartAxis WRITE SetStartAxis NOTIFY changed)
    Q_PROPERTY(QPointF cellSize READ CellSize WRITE SetCellSize NOTIFY changed)
    Q_PROPERTY(QPointF spacing READ Spacing WRITE SetSpacing NOTIFY changed)
    Q_PROPERTY(Constraint constraint READ GetConstraint WRITE SetConstraint NOTIFY changed)
    Q_PROPERTY(int constraintCount READ ConstraintCount WRITE SetConstraintCount NOTIFY changed)

public:
    // The order carries meaning: SetCellsAlongAxis splits the value into right (value % 2) and
    // lower (value / 2), so new or reordered values would break the placement.
    enum Corner { UpperLeftCorner, UpperRightCorner, LowerLeftCorner, LowerRightCorner };
    Q_ENUM(Corner)
    enum StartAxisKind { HorizontalAxis, VerticalAxis };
    Q_ENUM(StartAxisKind)
    enum Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Q_ENUM(Constraint)

    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner);
    StartAxisKind StartAxis() const { return startAxis_; }
    void SetStartAxis(StartAxisKind axis);
    QPointF CellSize() const { return cellSize_; }
    void SetCellSize(QPointF size);
    QPointF Spacing() const { return spacing_; }
    void SetSpacing(QPointF spacing);
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint);
    int ConstraintCount() const { return constraintCount_; }
    // Values below 1 are stored as 1.
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(scene::Axis::X); }
    // Must follow SetLayoutHorizontal and needs the object's final size, because this pass
    // computes both coordinates of every child.
    void SetLayoutVertical() override { SetCellsAlongAxis(scene::Axis::Y); }

protected:
    void SetCellsAlongAxis(scene::Axis axis);

private:
    template <class T>
    void Set(T& member, T value);

    Corner startCorner_ = UpperLeftCorner;
    StartAxisKind startAxis_ = HorizontalAxis;
    QPointF cellSize_{100, 100};
    QPointF spacing_{0, 0};
    Constraint constraint_ = Flexible;
    // Columns or rows, depending on constraint_; it has no effect while that is Flexible.
    int constraintCount_ = 2;
};

}  // namespace varnholm::layout
