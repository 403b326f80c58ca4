/*
 * Builds the item's matrix from the scene object's pivot, rotation and scale.
 */
#include "platform/scene/PivotTransform.h"

#include "platform/scene/SceneObject.h"

#include <QMatrix4x4>

namespace varnholm::scene {

PivotTransform::PivotTransform(SceneObject& object) : QQuickTransform(&object), object_(object) {}

void PivotTransform::applyTo(QMatrix4x4* matrix) const {
    const QPointF size = object_.Size();
    const QPointF pivot = object_.Pivot();
    // The pivot's y counts from the bottom: at height 100, a pivot y of 0.25 lies 75 below the
    // top.
    const QPointF origin(pivot.x() * size.x(), (1 - pivot.y()) * size.y());
    // Each call multiplies on the right, so a point meets the last step first: pivot to origin,
    // scale, rotate, back.
    matrix->translate(float(origin.x()), float(origin.y()));
    matrix->rotate(float(-object_.LocalRotation()), 0, 0, 1);
    matrix->scale(float(object_.LocalScale().x()), float(object_.LocalScale().y()));
    matrix->translate(float(-origin.x()), float(-origin.y()));
}

}  // namespace varnholm::scene
