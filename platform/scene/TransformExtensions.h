#pragma once

#include <QString>
#include <QStringView>

namespace varnholm::scene {

class SceneObject;

/// Operations over an object's direct children. Main thread.
namespace TransformExtensions {

/// An object's tag: a label, empty unless given, for finding the object among its siblings.
QString Tag(const SceneObject& object);
void SetTag(SceneObject& object, const QString& tag);

/// The first direct child whose tag is `tag`, in sibling order, or null.
SceneObject* GetChildWithTag(const SceneObject& transform, QStringView tag);

/// Destroys every direct child (each leaves the look-ups now and is freed at the end of the frame).
/// The children are collected first, so a child's own destruction cannot disturb the walk.
void DestroyChildren(SceneObject& transform);

/// The same, but frees every child at once. Never call it from inside a child's own callback.
void DestroyChildrenImmediate(SceneObject& transform);

}  // namespace TransformExtensions

}  // namespace varnholm::scene
