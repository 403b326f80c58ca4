/*
 * Fills the area between the curve samples and a base line. Init stores the samples and redraws
 * them as one closed polygon, while BuildMesh derives separate triangles from the same samples on
 * request and does not touch the shape.
 */
#include "travel/security/GraphAreaShading.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace varnholm {

void GraphAreaShading::Init(const std::vector<QPointF>& points) {
    _catmullRomPoints = points;
    Redraw();
}

GraphAreaShading::Mesh GraphAreaShading::BuildMesh() const {
    Mesh mesh;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list; a single
    // sample gives no band either.
    for (std::size_t i = 0; i + 1 < _catmullRomPoints.size(); ++i) {
        const QPointF& a = _catmullRomPoints[i];
        const QPointF& b = _catmullRomPoints[i + 1];
        const int first = static_cast<int>(mesh.vertices.size());
        mesh.vertices.push_back({a, _startColor, {0, 0}});
        mesh.vertices.push_back({b, _startColor, {0, 1}});
        mesh.vertices.push_back({{a.x(), _baseLine}, _endColor, {1, 1}});
        mesh.vertices.push_back({{b.x(), _baseLine}, _endColor, {1, 0}});
        // The two triangles share the diagonal from b on the curve to a on the base line. The
        // first pair gives 2, 0, 1 and 1, 3, 2; the next pair starts at vertex 4.
        mesh.triangles.insert(mesh.triangles.end(), {first + 2, first, first + 1, first + 1, first + 3, first + 2});
    }
    return mesh;
}

void GraphAreaShading::Redraw() {
    if (!_fill) {
        return;
    }
    // The band's triangles join into one polygon: along the curve, then back along the base line.
    // The shape draws inside its own rectangle, so that rectangle is fitted around the band.
    QList<QPointF> outline;
    if (_catmullRomPoints.size() >= 2) {
        double left = _catmullRomPoints.front().x();
        double right = left;
        // Starting at the base line keeps the height from going negative when every sample lies
        // below it.
        double top = _baseLine;
        for (const QPointF& p : _catmullRomPoints) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::max(top, p.y());
        }
        scene::SceneObject* object = _fill->Object();
        object->SetAnchors({0, 0}, {0, 0});
        object->SetPivot({0, 0});
        object->SetAnchoredPosition({left, _baseLine});
        object->SetSizeDelta({right - left, top - _baseLine});
        for (const QPointF& p : _catmullRomPoints) {
            outline << QPointF(p.x() - left, p.y() - _baseLine);
        }
        // Right end first, then left: the reverse order would make the outline cross itself.
        outline << QPointF(_catmullRomPoints.back().x() - left, 0) << QPointF(_catmullRomPoints.front().x() - left, 0);
    }
    _fill->SetColor(_startColor);
    _fill->SetBottomColor(_endColor);
    // With fewer than two samples the outline is empty, which replaces the previous band.
    _fill->SetPoints(outline);
}

}  // namespace varnholm
