/*
 * Turns an item's mouse and wheel events into calls on the handler components of that object and
 * its parents. Press starts a record of the gesture, Move may turn it into a drag, and Release or
 * Cancel takes the record away and finishes it through EndPress. The record is shared by all
 * objects, so there is one gesture at a time, and only events from its current grabber continue
 * it. Handlers may change the scene or destroy objects, which is why copies and guarded pointers
 * are used around the calls.
 */
#include "platform/scene/PointerDispatch.h"

#include "platform/scene/Component.h"
#include "platform/scene/PointerHandler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Selection.h"

#include <QLineF>
#include <QMouseEvent>
#include <QWheelEvent>

namespace varnholm::scene {

namespace {

struct PressState {
    QPointer<SceneObject> grabber;
    QPointer<Component> pressTarget;
    QPointer<Component> dragTarget;
    QPointF pressPosition;
    QPointF lastPosition;
    bool dragging = false;
    bool pressCancelled = false;
};

PressState state;

// Searches from the object upwards, so the nearest shown component wins. When none is found,
// `handler` is left as it was, and callers set it to null beforehand.
template <class Handler>
Component* FindHandler(SceneObject* object, Handler** handler) {
    for (SceneObject* current = object; current; current = current->Parent()) {
        for (Component* component : current->Components()) {
            if (!component->IsShown()) {
                continue;
            }
            if (auto* found = dynamic_cast<Handler*>(component)) {
                *handler = found;
                return component;
            }
        }
    }
    return nullptr;
}

double Scale(const SceneObject& object) {
    const Scene* scene = object.GetScene();
    return scene && scene->ScaleFactor() > 0 ? scene->ScaleFactor() : 1.0;
}

// The delta runs from the last recorded position, in canvas units with y up: at scale 2, a move of
// 10 right and 6 down becomes (5, -3).
PointerEvent MakeEvent(const SceneObject& object, const PressState& press, QPointF position) {
    const double scale = Scale(object);
    const QPointF delta = position - press.lastPosition;
    return PointerEvent{
        position, press.pressPosition, QPointF(delta.x() / scale, -delta.y() / scale), {}, press.grabber};
}

// Works on a press already taken out of the shared state. The order is end of drag, release of
// potential drags, pointer up, then click; a cancelled gesture passes `mayClick` false and gets no
// click.
void EndPress(PressState press, QPointF position, bool mayClick) {
    if (!press.grabber) {
        return;
    }
    const PointerEvent event = MakeEvent(*press.grabber, press, position);
    if (press.dragging) {
        if (auto* drag = dynamic_cast<DragHandler*>(press.dragTarget.data())) {
            drag->OnEndDrag(event);
        }
    }
    // Collected before any call, since a handler may change the component lists or the parents
    // being walked.
    QList<QPointer<Component>> dragHandlers;
    for (SceneObject* current = press.grabber; current; current = current->Parent()) {
        for (Component* component : current->Components()) {
            if (dynamic_cast<DragHandler*>(component) && component->IsShown()) {
                dragHandlers.append(component);
            }
        }
    }
    for (const QPointer<Component>& component : dragHandlers) {
        if (auto* drag = dynamic_cast<DragHandler*>(component.data())) {
            drag->OnPotentialDragReleased(event);
        }
    }
    auto* handler = dynamic_cast<PointerHandler*>(press.pressTarget.data());
    // A press cancelled by a drag already got its OnPointerUp in Move and must not get a second
    // one.
    if (!handler || press.pressCancelled) {
        return;
    }
    handler->OnPointerUp(event);
    // The target is checked again because OnPointerUp may have destroyed it. A click also needs
    // the pointer to be still over the target's object, so sliding off before letting go cancels
    // it.
    if (mayClick && !press.dragging && press.pressTarget) {
        SceneObject* target = press.pressTarget->Object();
        if (target && !target->IsDestroyed() && target->contains(target->mapFromScene(position))) {
            handler->OnPointerClick(event);
        }
    }
}

}  // namespace

void PointerDispatch::Press(SceneObject& object, QMouseEvent* event) {
    if (object.IsDestroyed() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    state = PressState{};
    state.grabber = &object;
    state.pressPosition = event->scenePosition();
    state.lastPosition = state.pressPosition;
    PointerHandler* handler = nullptr;
    state.pressTarget = FindHandler(&object, &handler);

    // Pressing anything that cannot be selected clears the selection.
    if (Scene* scene = object.GetScene()) {
        SelectHandler* selectable = nullptr;
        Component* selectComponent = FindHandler(&object, &selectable);
        SceneObject* selectObject = selectComponent ? selectComponent->Object() : nullptr;
        // The selection stays only if the nearest select handler belongs to the selected object;
        // pressing another selectable object clears it too.
        if (scene->GetSelection().Current() != selectObject) {
            scene->GetSelection().Select(nullptr);
        }
    }
    // The handlers get a copy, so a change they cause to the shared state does not alter this
    // event.
    const PressState press = state;
    const PointerEvent pointer = MakeEvent(object, press, press.pressPosition);
    // Every shown drag handler up the chain hears of the press, before it is known whether a drag
    // will follow or which of them will take it.
    for (SceneObject* current = &object; current; current = current->Parent()) {
        for (const QPointer<Component>& component :
             QList<QPointer<Component>>(current->Components().begin(), current->Components().end())) {
            if (auto* drag = dynamic_cast<DragHandler*>(component.data()); drag && component->IsShown()) {
                drag->OnInitializePotentialDrag(pointer);
            }
        }
    }
    if (handler && press.pressTarget) {
        handler->OnPointerDown(pointer);
    }
}

void PointerDispatch::Move(SceneObject& object, QMouseEvent* event) {
    if (state.grabber != &object) {
        event->ignore();
        return;
    }
    event->accept();
    const QPointF position = event->scenePosition();
    const double scale = Scale(object);
    if (!state.dragging) {
        // Measured from the press in canvas units, so the threshold does not depend on the
        // window's scale: at scale 2, a move of 12 counts as 6.
        const QPointF total = (position - state.pressPosition) / scale;
        if (QLineF(QPointF(), total).length() < kDragThreshold) {
            return;
        }
        DragHandler* drag = nullptr;
        const QPointF canvasTotal(total.x(), -total.y());
        // The nearest handler that wants this direction takes the drag; one that declines leaves
        // it to those further up.
        for (SceneObject* current = &object; current && !drag; current = current->Parent()) {
            for (Component* component : current->Components()) {
                auto* candidate = dynamic_cast<DragHandler*>(component);
                if (candidate && component->IsShown() && candidate->WantsDrag(canvasTotal)) {
                    drag = candidate;
                    state.dragTarget = component;
                    break;
                }
            }
        }
        // Nothing changes when no handler wants the drag: later moves ask again, and a release can
        // still click.
        if (!drag) {
            return;
        }
        state.dragging = true;
        // The drag's own object takes the grab: the pressed object may scroll away and be hidden.
        if (SceneObject* dragObject = state.dragTarget->Object(); dragObject && dragObject != &object) {
            // Set before grabMouse, which takes the grab from the pressed object: a Cancel for
            // that object then no longer matches the grabber and leaves the drag alone.
            state.grabber = dragObject;
            dragObject->grabMouse();
        }
        PressState press = state;
        // A drag cancels the press: the button under the finger lets go and will not be tapped.
        if (auto* handler = dynamic_cast<PointerHandler*>(press.pressTarget.data())) {
            state.pressCancelled = true;
            handler->OnPointerUp(MakeEvent(object, press, position));
        }
        press = state;
        PointerEvent begin = MakeEvent(object, press, position);
        // The drag begins with no movement. lastPosition still holds the press position, so the
        // first OnDrag below carries the whole distance covered so far and nothing is lost to the
        // threshold.
        begin.canvasDelta = QPointF(0, 0);
        drag->OnBeginDrag(begin);
    }
    // Copied before lastPosition moves on, because the delta is taken from the previous position.
    const PressState press = state;
    state.lastPosition = position;
    if (auto* drag = dynamic_cast<DragHandler*>(press.dragTarget.data())) {
        drag->OnDrag(MakeEvent(object, press, position));
    }
}

void PointerDispatch::Release(SceneObject& object, QMouseEvent* event) {
    if (state.grabber != &object) {
        event->ignore();
        return;
    }
    event->accept();
    // Reset first: the handlers below may start a new press or destroy this object.
    const PressState press = std::exchange(state, PressState{});
    EndPress(press, event->scenePosition(), true);
}

void PointerDispatch::Cancel(SceneObject& object) {
    if (state.grabber != &object) {
        return;
    }
    // The record is cleared first, as in Release. The gesture ends at the last position dragged
    // to, or at the press position if no drag began; the pressed handler still gets its
    // OnPointerUp unless a drag already cancelled the press.
    const PressState press = std::exchange(state, PressState{});
    EndPress(press, press.lastPosition, false);
}

void PointerDispatch::Wheel(SceneObject& object, QWheelEvent* event) {
    ScrollHandler* handler = nullptr;
    if (object.IsDestroyed() || !FindHandler(&object, &handler)) {
        event->ignore();
        return;
    }
    event->accept();
    const QPoint angle = event->angleDelta();
    // An angle of 240 gives 2 notches. Devices that report no angle fall back to pixels, where 80
    // gives the same 2.
    const QPointF notches = angle.isNull() ? QPointF(event->pixelDelta()) / 40.0 : QPointF(angle) / 120.0;
    PointerEvent pointer{event->scenePosition(), event->scenePosition(), {}, notches, &object};
    handler->OnScroll(pointer);
}

}  // namespace varnholm::scene
