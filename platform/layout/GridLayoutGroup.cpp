/*
 * Measures a grid of equal cells and then places the children in it. The horizontal input pass
 * collects the children that the later passes reuse. The vertical input pass reads the object's
 * width when the column count is free, so the width must be settled before it runs. In the placing
 * passes the horizontal one only sizes the cells, and the vertical one sets both coordinates.
 */
#include "platform/layout/GridLayoutGroup.h"

#include <climits>
#include <cmath>

namespace varnholm::layout {

using scene::Axis;
using scene::SceneObject;

// The member is stored before SetDirty and the signal, so listeners already read the new value.
// QPointF compares approximately, so a minute change of cell size or spacing counts as none.
template <class T>
void GridLayoutGroup::Set(T& member, T value) {
    if (member != value) {
        member = value;
        SetDirty();
        emit changed();
    }
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
    Set(startCorner_, corner);
}

void GridLayoutGroup::SetStartAxis(StartAxisKind axis) {
    Set(startAxis_, axis);
}

void GridLayoutGroup::SetCellSize(QPointF size) {
    Set(cellSize_, size);
}

void GridLayoutGroup::SetSpacing(QPointF spacing) {
    Set(spacing_, spacing);
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
    Set(constraint_, constraint);
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // The count is later used as a divisor, so anything below 1 is raised to 1 before it is
    // compared and stored.
    Set(constraintCount_, std::max(1, count));
}

namespace {

// The small tolerance keeps an exact multiple from rounding up to one more line.
int LinesFor(int children, int perLine) {
    // 7 children at 3 per line give 2.333 and so 3 lines; 6 give 2 - 0.001 and so 2 lines; no
    // children give 0.
    return int(std::ceil(children / double(perLine) - 0.001));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base method refills RectChildren(), so it has to run before the children are counted.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int children = int(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint_ == FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == FixedRowCount) {
        minColumns = preferredColumns = LinesFor(children, constraintCount_);
    } else {
        // A free grid asks for a roughly square shape: 10 children prefer 4 columns, since the
        // root is about 3.16, while the minimum stays at one column.
        preferredColumns = int(std::ceil(std::sqrt(double(children))));
    }
    const double padding = Padding().Horizontal();
    // n cells have n - 1 gaps, hence one spacing is taken off again: 3 columns of 100 with spacing
    // 10 need 110 * 3 - 10 = 320 plus padding. The -1 states no flexible size.
    SetLayoutInputForAxis(padding + (cellSize_.x() + spacing_.x()) * minColumns - spacing_.x(),
                          padding + (cellSize_.x() + spacing_.x()) * preferredColumns - spacing_.x(), -1, Axis::X);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int children = int(RectChildren().size());
    int rows = 0;
    if (constraint_ == FixedColumnCount) {
        rows = LinesFor(children, constraintCount_);
    } else if (constraint_ == FixedRowCount) {
        rows = constraintCount_;
    } else {
        const double width = Object()->Size().x();
        // One spacing is added to the width because the last column needs no gap after it. A width
        // of 320 without padding, with cells of 100 and spacing 10, gives 330.001 / 110 and so 3
        // columns. The 0.001 absorbs rounding just below a whole number.
        const int columns = std::max(1, int(std::floor((width - Padding().Horizontal() + spacing_.x() + 0.001) /
                                                       (cellSize_.x() + spacing_.x()))));
        rows = int(std::ceil(children / double(columns)));
    }
    const double height = Padding().Vertical() + (cellSize_.y() + spacing_.y()) * rows - spacing_.y();
    SetLayoutInputForAxis(height, height, -1, Axis::Y);
}

void GridLayoutGroup::SetCellsAlongAxis(Axis axis) {
    const QList<SceneObject*> children = RectChildren();
    const int count = int(children.size());
    if (axis == Axis::X) {
        // The width pass only gives every cell its size; positions need both axes, below.
        for (SceneObject* child : children) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    const QPointF size = Object()->Size();
    int cellsX = 1;
    int cellsY = 1;
    if (constraint_ == FixedColumnCount) {
        cellsX = constraintCount_;
        // With no more children than columns, one row is enough and cellsY stays 1. Otherwise a
        // remainder adds a row: 7 children in 3 columns give 2 + 1.
        if (count > cellsX) {
            cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
        }
    } else if (constraint_ == FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) {
            cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
        }
    } else {
        const auto fit = [](double available, double padding, double cell, double spacing) {
            // A step of zero or less cannot be divided by, so the count is unbounded here and the
            // clamps below cut it to the number of children.
            return cell + spacing <= 0
                       ? INT_MAX
                       : std::max(1, int(std::floor((available - padding + spacing + 0.001) / (cell + spacing))));
        };
        cellsX = fit(size.x(), Padding().Horizontal(), cellSize_.x(), spacing_.x());
        cellsY = fit(size.y(), Padding().Vertical(), cellSize_.y(), spacing_.y());
    }
    // Relies on the order of the Corner values: the remainder is 1 for the right corners, and the
    // quotient is 1 for the lower ones.
    const int cornerX = int(startCorner_) % 2;
    const int cornerY = int(startCorner_) / 2;
    int perLine = 0;
    int actualX = 0;
    int actualY = 0;
    if (startAxis_ == HorizontalAxis) {
        perLine = cellsX;
        // Only cells in use count towards the aligned block: 2 children with room for 5 columns
        // give a width of 2 cells. The inner max keeps the upper bound at 1 or more for an empty
        // grid, as std::clamp requires.
        actualX = std::clamp(cellsX, 1, std::max(1, count));
        actualY = std::clamp(cellsY, 1, std::max(1, int(std::ceil(count / double(perLine)))));
    } else {
        perLine = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, count));
        actualX = std::clamp(cellsX, 1, std::max(1, int(std::ceil(count / double(perLine)))));
    }
    const double requiredX = actualX * cellSize_.x() + (actualX - 1) * spacing_.x();
    const double requiredY = actualY * cellSize_.y() + (actualY - 1) * spacing_.y();
    const double startX = StartOffset(Axis::X, requiredX);
    const double startY = StartOffset(Axis::Y, requiredY);
    for (int i = 0; i < count; ++i) {
        // The remainder runs along the line and the quotient counts lines. With 3 per line, child
        // 5 lands at x 2, y 1 when filling rows, and at x 1, y 2 when filling columns.
        int x = startAxis_ == HorizontalAxis ? i % perLine : i / perLine;
        int y = startAxis_ == HorizontalAxis ? i / perLine : i % perLine;
        if (cornerX == 1) {
            // Mirrors the column within the used block, so with 3 columns the first child goes to
            // column 2.
            x = actualX - 1 - x;
        }
        if (cornerY == 1) {
            y = actualY - 1 - y;
        }
        SetChildAlongAxis(*children[i], Axis::X, startX + (cellSize_.x() + spacing_.x()) * x, cellSize_.x());
        SetChildAlongAxis(*children[i], Axis::Y, startY + (cellSize_.y() + spacing_.y()) * y, cellSize_.y());
    }
}

}  // namespace varnholm::layout
