/*
 * Tracks the one selected scene object, notifies its SelectHandler components when the selection
 * moves, and searches for the next selectable object further down the canvas. Select stores the
 * new object first, then calls the old object's handlers, the new object's handlers and last the
 * changed signal, while a flag drops nested calls. FindSelectableBelow only searches, so its
 * caller has to pass the result to Select.
 */
#include "platform/scene/Selection.h"

#include "platform/scene/Component.h"
#include "platform/scene/PointerHandler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <limits>

namespace varnholm::scene {

namespace {

// Returns guarded pointers because a handler may delete components later in the list; Select's
// dynamic_cast then yields null and skips them. A null object gives an empty list.
QList<QPointer<Component>> SelectHandlers(SceneObject* object) {
    QList<QPointer<Component>> handlers;
    if (object) {
        for (Component* component : object->Components()) {
            if (dynamic_cast<SelectHandler*>(component)) {
                handlers.append(component);
            }
        }
    }
    return handlers;
}

// Lists parents before their children, and each object once however many handlers it has. An
// inactive object ends the walk for its whole subtree.
void CollectSelectables(SceneObject* object, QList<SceneObject*>& result) {
    if (!object->IsActiveInHierarchy()) {
        return;
    }
    for (Component* component : object->Components()) {
        if (dynamic_cast<SelectHandler*>(component) && component->IsShown()) {
            result.append(object);
            break;
        }
    }
    for (SceneObject* child : object->Children()) {
        CollectSelectables(child, result);
    }
}

}  // namespace

SceneObject* Selection::Current() const {
    SceneObject* object = current_;
    // A hidden object stays stored without being deselected, so it reads as current again once it
    // is reactivated.
    return object && !object->IsDestroyed() && object->IsActiveInHierarchy() ? object : nullptr;
}

void Selection::Select(SceneObject* object) {
    if (selecting_ || current_ == object) {
        return;
    }
    selecting_ = true;
    const QPointer<SceneObject> previous = current_;
    // Set before any handler runs, so Current() called within OnDeselect already refers to the new
    // object.
    current_ = object;
    for (const QPointer<Component>& component : SelectHandlers(previous)) {
        if (auto* handler = dynamic_cast<SelectHandler*>(component.data())) {
            handler->OnDeselect();
        }
    }
    for (const QPointer<Component>& component : SelectHandlers(object)) {
        if (auto* handler = dynamic_cast<SelectHandler*>(component.data())) {
            handler->OnSelect();
        }
    }
    // Cleared before the signal, so a slot connected to changed may call Select again.
    selecting_ = false;
    emit changed();
}

SceneObject* Selection::FindSelectableBelow(const SceneObject& from) const {
    Scene* scene = from.GetScene();
    if (!scene) {
        return nullptr;
    }
    QList<SceneObject*> candidates;
    CollectSelectables(scene->Root(), candidates);
    const CanvasRect origin = from.WorldRect();
    SceneObject* best = nullptr;
    double bestScore = std::numeric_limits<double>::max();
    for (SceneObject* candidate : candidates) {
        if (candidate == &from) {
            continue;
        }
        const CanvasRect rect = candidate->WorldRect();
        const double down = origin.Center().y() - rect.Center().y();
        // Skips objects above and those at practically the same height, so neighbours in a row are
        // not taken as below.
        if (down <= 0.5) {
            continue;
        }
        // Prefer what lies straight below over what lies below and to the side.
        const double side = std::abs(origin.Center().x() - rect.Center().x());
        // An object 100 straight below scores 100 and beats one 40 below but 50 to the side, which
        // scores 140. On a tie the strict comparison keeps the one found first in tree order.
        const double score = down + 2 * side;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

}  // namespace varnholm::scene
