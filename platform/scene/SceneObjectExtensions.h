#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

#include <QDebug>
#include <QList>
#include <QString>

#include <utility>

/// Component look-ups over an object and its ancestors. Main thread.
namespace varnholm::scene::SceneObjectExtensions {

/// The object's component T, added (built from `args`) when it has none.
template <class T, class... Args>
T* GetOrAddComponent(SceneObject& object, Args&&... args) {
    if (T* found = object.GetComponent<T>()) {
        return found;
    }
    return object.AddComponent<T>(std::forward<Args>(args)...);
}

/// The object's component T; when it has none, `errorText` goes to the log as an error and the
/// result is null.
template <class T>
T* GetComponentOrLogError(const SceneObject& object, const QString& errorText) {
    T* found = object.GetComponent<T>();
    if (!found) {
        qCritical().noquote() << errorText;
    }
    return found;
}

/// The first component T on the object or, going up, on one of its ancestors; null when none has one.
template <class T>
T* GetComponentInParents(const SceneObject& object) {
    return object.GetComponentInParent<T>();
}

/// Every component T on the object and its ancestors, the nearest first.
template <class T>
QList<T*> GetComponentsInParents(const SceneObject& object) {
    QList<T*> result;
    for (const SceneObject* current = &object; current; current = current->Parent()) {
        for (Component* component : current->Components()) {
            if (auto* found = dynamic_cast<T*>(component)) {
                result.append(found);
            }
        }
    }
    return result;
}

}  // namespace varnholm::scene::SceneObjectExtensions
