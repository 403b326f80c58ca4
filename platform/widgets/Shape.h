#pragma once

#include "platform/widgets/Graphic.h"

#include <QList>
#include <QPointF>

namespace varnholm::widgets {

class ShapeItem;

/// Straight segments through points, or the area they enclose, drawn in the graphic's colour.
/// Points are in the object's canvas units, y up from its lower-left corner. Drawn with a
/// painter, so the software renderer shows it exactly.
class Shape : public Graphic {
    Q_OBJECT
    Q_PROPERTY(double thickness READ Thickness WRITE SetThickness NOTIFY changed)

public:
    const QList<QPointF>& Points() const { return points_; }
    void SetPoints(QList<QPointF> points);
    double Thickness() const { return thickness_; }
    void SetThickness(double thickness);

signals:
    void changed();

protected:
    explicit Shape(bool filled) : filled_(filled) {}
    QQuickItem* CreateItem(QQuickItem* parent) override;
    void ApplyColor() override;
    void ApplyGeometry() override;

private:
    friend class ShapeItem;
    QList<QPointF> points_;
    double thickness_ = 2;
    bool filled_;
    ShapeItem* shapeItem_ = nullptr;
};

/// A polyline: segments from each point to the next.
class Polyline : public Shape {
    Q_OBJECT
public:
    Polyline() : Shape(false) {}
};

/// A filled polygon; with a second colour its fill fades from `color` at its top edge to
/// `bottomColor` at its bottom edge.
class FilledShape : public Shape {
    Q_OBJECT
    Q_PROPERTY(QColor bottomColor READ BottomColor WRITE SetBottomColor NOTIFY changed)
public:
    FilledShape() : Shape(true) {}
    QColor BottomColor() const { return bottomColor_; }
    void SetBottomColor(const QColor& color);

private:
    QColor bottomColor_;
};

}  // namespace varnholm::widgets
