/*
 * Keeps each object's tag in a property on the object itself, and looks up or destroys direct
 * children by walking the list that Children() returns.
 */
#include "platform/scene/TransformExtensions.h"

#include "platform/scene/SceneObject.h"

namespace varnholm::scene::TransformExtensions {
namespace {

constexpr const char* kTagProperty = "tag";

}  // namespace

QString Tag(const SceneObject& object) {
    return object.property(kTagProperty).toString();
}

void SetTag(SceneObject& object, const QString& tag) {
    object.setProperty(kTagProperty, tag);
}

SceneObject* GetChildWithTag(const SceneObject& transform, QStringView tag) {
    for (SceneObject* child : transform.Children()) {
        // An object without a tag reads as empty text, so an empty `tag` finds the first untagged
        // child.
        if (Tag(*child) == tag) {
            return child;
        }
    }
    return nullptr;
}

void DestroyChildren(SceneObject& transform) {
    for (SceneObject* child : transform.Children()) {
        child->Destroy();
    }
}

void DestroyChildrenImmediate(SceneObject& transform) {
    for (SceneObject* child : transform.Children()) {
        // Destroy first, so the parent hears of the loss as it does for a deferred destruction.
        child->Destroy();
        delete child;
    }
}

}  // namespace varnholm::scene::TransformExtensions
