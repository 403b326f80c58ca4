#pragma once

#include <QPointF>
#include <QPointer>
#include <QtGlobal>

namespace varnholm::scene {

class SceneObject;

/// One pointer event as handlers see it. The mouse is the finger: one pointer, the left button.
struct PointerEvent {
    /// Where the pointer is, in window pixels (Qt scene coordinates).
    QPointF windowPosition;
    /// Where it went down, in window pixels.
    QPointF pressWindowPosition;
    /// Movement since the previous event, in canvas units with y up.
    QPointF canvasDelta;
    /// Wheel movement in notches, y positive when rolled away from the user.
    QPointF scrollNotches;
    /// The object that first caught the pointer (the top one under it).
    QPointer<SceneObject> pressedObject;
};

/// Handles press, release and tap (press and release over the same object, without a drag).
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Handles drags. The nearest handler above the pressed object that wants the movement gets it.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// Whether a drag that starts with this movement (canvas units, y up) belongs here.
    virtual bool WantsDrag(QPointF canvasDelta) const = 0;
    /// The pointer went down somewhere inside: stop any running motion.
    virtual void OnInitializePotentialDrag(const PointerEvent& event) = 0;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
    /// The pointer that went down inside was released, whether or not it dragged.
    virtual void OnPotentialDragReleased(const PointerEvent& event) { Q_UNUSED(event); }
};

/// Handles the mouse wheel.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Takes part in the current selection (focus).
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace varnholm::scene
