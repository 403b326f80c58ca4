/*
 * Draws a list of points as an open line or a filled polygon through a painted Qt Quick item.
 * Shape holds the data and creates the ShapeItem, which reads points, colour and thickness back
 * from it at paint time. Each setter and geometry change therefore only has to end in ShapeItem's
 * Refresh, which sizes the texture and requests a repaint.
 */
#include "platform/widgets/Shape.h"

#include "platform/scene/Scene.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QQuickWindow>

#include <cmath>

namespace varnholm::widgets {

/// Paints a Shape; repainted only when its points, colour or size change.
class ShapeItem final : public QQuickPaintedItem {
public:
    ShapeItem(Shape& shape, QQuickItem* parent) : QQuickPaintedItem(parent), shape_(shape) { setAntialiasing(true); }

    void paint(QPainter* painter) override {
        const QList<QPointF>& points = shape_.points_;
        if (points.size() < 2) {
            return;
        }
        // Canvas points have y up from the bottom; the painter's y runs down from the top.
        QPolygonF polygon;
        for (const QPointF& point : points) {
            // In an item 100 high, a point at y 30 is painted at 70.
            polygon << QPointF(point.x(), height() - point.y());
        }
        painter->setRenderHint(QPainter::Antialiasing);
        const QColor color = shape_.DrawnColor();
        if (!shape_.filled_) {
            QPen pen(color, shape_.thickness_);
            pen.setJoinStyle(Qt::RoundJoin);
            pen.setCapStyle(Qt::RoundCap);
            painter->setPen(pen);
            painter->drawPolyline(polygon);
            return;
        }
        painter->setPen(Qt::NoPen);
        // The cast holds because only FilledShape passes true for filled_; a new filled subclass
        // of Shape would have to derive from FilledShape.
        const auto* filled = static_cast<const FilledShape*>(&shape_);
        if (filled->BottomColor().isValid()) {
            const QRectF bounds = polygon.boundingRect();
            // The gradient spans the polygon's own bounds, not the item's, so both end colours are
            // reached at the shape's edges.
            QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
            gradient.setColorAt(0, color);
            QColor bottom = filled->BottomColor();
            // The bottom colour does not pass through DrawnColor, so the tint's alpha is applied
            // here to let both ends fade together.
            bottom.setAlphaF(bottom.alphaF() * shape_.Tint().alphaF());
            gradient.setColorAt(1, bottom);
            painter->setBrush(gradient);
        } else {
            painter->setBrush(color);
        }
        painter->drawPolygon(polygon);
    }

    void Refresh() {
        const scene::Scene* scene = shape_.GetScene();
        const double scale =
            (scene ? scene->ScaleFactor() : 1.0) * (window() ? window()->effectiveDevicePixelRatio() : 1.0);
        // The texture is sized in device pixels and rounded up, at least 1 each way: a width of
        // 10.2 at scale 2 gives 21.
        setTextureSize(
            QSize(std::max(1, int(std::ceil(width() * scale))), std::max(1, int(std::ceil(height() * scale)))));
        update();
    }

private:
    Shape& shape_;
};

void Shape::SetPoints(QList<QPointF> points) {
    points_ = std::move(points);
    ApplyColor();
    emit changed();
}

void Shape::SetThickness(double thickness) {
    thickness_ = thickness;
    ApplyColor();
    emit changed();
}

QQuickItem* Shape::CreateItem(QQuickItem* parent) {
    shapeItem_ = new ShapeItem(*this, parent);
    return shapeItem_;
}

void Shape::ApplyColor() {
    // CreateItem sets shapeItem_, so setters called earlier only store their values.
    if (shapeItem_ && Item()) {
        shapeItem_->Refresh();
    }
}

void Shape::ApplyGeometry() {
    // The base class goes first, because Refresh computes the texture from the item's width and
    // height.
    Graphic::ApplyGeometry();
    ApplyColor();
}

void FilledShape::SetBottomColor(const QColor& color) {
    bottomColor_ = color;
    ApplyColor();
    emit changed();
}

}  // namespace varnholm::widgets
