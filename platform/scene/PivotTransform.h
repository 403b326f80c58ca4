#pragma once

#include <QQuickTransform>

namespace varnholm::scene {

class SceneObject;

/// Scales and rotates a scene object about its pivot. Qt's y points down, so the counter-clockwise
/// rotation of canvas space becomes a negative angle here.
class PivotTransform final : public QQuickTransform {
    Q_OBJECT

public:
    explicit PivotTransform(SceneObject& object);
    void applyTo(QMatrix4x4* matrix) const override;
    void Changed() { update(); }

private:
    SceneObject& object_;
};

}  // namespace varnholm::scene
