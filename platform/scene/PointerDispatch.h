#pragma once

class QMouseEvent;
class QWheelEvent;

namespace varnholm::scene {

class SceneObject;

/// Turns Qt's mouse events on the object under the pointer into press, tap, drag and wheel calls
/// on the handlers at or above it. One pointer at a time; a handler may destroy any object,
/// its own included, while it runs.
struct PointerDispatch {
    /// Canvas units the pointer must move before a press becomes a drag.
    static constexpr double kDragThreshold = 8;

    static void Press(SceneObject& object, QMouseEvent* event);
    static void Move(SceneObject& object, QMouseEvent* event);
    static void Release(SceneObject& object, QMouseEvent* event);
    static void Cancel(SceneObject& object);
    static void Wheel(SceneObject& object, QWheelEvent* event);
};

}  // namespace varnholm::scene
