#pragma once

#include <QPointF>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace varnholm::scene {
class Scene;
class SceneObject;
}  // namespace varnholm::scene

namespace varnholm::widgets {

/// What a traveller can see and touch of the scene right now, for the journeys and the benchmark
/// that drive the app from outside.
class ShownTexts {
public:
    /// Whether the object is drawn: active, inside the window and not faded out by a group above it.
    static bool IsShown(const scene::SceneObject& object, const QQuickWindow& window);
    /// Every text drawn now, in scene order.
    static QStringList All(const scene::Scene& scene, const QQuickWindow& window);
    /// The topmost drawn text element with exactly these words; null when none is drawn.
    static scene::SceneObject* Find(const scene::Scene& scene, const QQuickWindow& window, const QString& text);
    /// The topmost Qt Quick item under `item` that takes a press at the window point; null for none.
    static QQuickItem* ItemAt(QQuickItem* item, QPointF windowPoint);
};

}  // namespace varnholm::widgets
