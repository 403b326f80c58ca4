#pragma once

#include <QPointF>

#include <algorithm>

namespace varnholm::scene {

/// One of the two axes of a rectangle: 0 is x (rightwards), 1 is y (upwards in canvas units).
enum class Axis { X = 0, Y = 1 };

inline double Component2(const QPointF& point, Axis axis) {
    return axis == Axis::X ? point.x() : point.y();
}

inline void SetComponent2(QPointF& point, Axis axis, double value) {
    if (axis == Axis::X) {
        point.setX(value);
    } else {
        point.setY(value);
    }
}

/// A rectangle in canvas units with y pointing up: (x, y) is the lower-left corner.
struct CanvasRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double Right() const { return x + width; }
    double Top() const { return y + height; }
    QPointF Center() const { return {x + width / 2, y + height / 2}; }
    QPointF Size() const { return {width, height}; }
    bool Contains(const QPointF& point) const {
        return point.x() >= x && point.x() <= Right() && point.y() >= y && point.y() <= Top();
    }
    bool operator==(const CanvasRect&) const = default;
};

/// Space kept free inside a rectangle's edges, in canvas units.
struct RectOffset {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;

    double Horizontal() const { return left + right; }
    double Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

inline double Clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

inline double Lerp(double from, double to, double t) {
    return from + (to - from) * t;
}

}  // namespace varnholm::scene
