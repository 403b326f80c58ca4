#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Shape.h"

#include <QColor>
#include <QPointF>

#include <vector>

namespace varnholm {

/// The shaded band under the forecast curve, down to a base line, fading from the start colour at
/// the curve to the end colour at the base.
class GraphAreaShading : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::FilledShape* fill MEMBER _fill REQUIRED)
    Q_PROPERTY(double baseLine MEMBER _baseLine)
    Q_PROPERTY(QColor startColor MEMBER _startColor)
    Q_PROPERTY(QColor endColor MEMBER _endColor)

public:
    struct Vertex {
        QPointF position;
        QColor color;
        QPointF uv;
    };
    /// Four vertices and two triangles for each pair of consecutive samples.
    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<int> triangles;
    };

    /// Takes the curve's samples and redraws.
    void Init(const std::vector<QPointF>& points);
    /// The band as triangles; empty without samples.
    Mesh BuildMesh() const;
    const std::vector<QPointF>& CatmullRomPoints() const { return _catmullRomPoints; }

private:
    void Redraw();

    widgets::FilledShape* _fill = nullptr;
    double _baseLine = 0;
    QColor _startColor = Qt::white;
    QColor _endColor = Qt::black;
    std::vector<QPointF> _catmullRomPoints;
};

}  // namespace varnholm
