/*
 * Answers what is visible and touchable in a running scene. All and Find walk the text elements
 * under the root and keep those that pass IsDrawnText, which adds text and colour checks to
 * IsShown. ItemAt works on the Qt Quick item tree instead, and does not use those checks.
 */
#include "platform/widgets/ShownTexts.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextElement.h"

#include <QQuickWindow>

namespace varnholm::widgets {
namespace {

bool IsDrawnText(const TextElement& element, const QQuickWindow& window) {
    return !element.Text().isEmpty() && element.Object() && element.Color().alphaF() > 0.05 &&
           ShownTexts::IsShown(*element.Object(), window);
}

}  // namespace

bool ShownTexts::IsShown(const scene::SceneObject& object, const QQuickWindow& window) {
    if (!object.IsActiveInHierarchy() || object.IsDestroyed()) {
        return false;
    }
    // The walk starts at the object itself, so its own group counts. Each alpha is compared alone,
    // not multiplied along the chain: two nested groups at 0.2 still pass.
    for (const scene::SceneObject* at = &object; at; at = at->Parent()) {
        if (const auto* group = at->GetComponent<scene::CanvasGroup>(); group && group->Alpha() < 0.05) {
            return false;
        }
    }
    // The box is in window coordinates; a partial overlap is enough, while an object without width
    // or height does not count.
    const QRectF box = object.mapRectToScene(QRectF(0, 0, object.width(), object.height()));
    return box.intersects(QRectF(0, 0, window.width(), window.height())) && box.width() > 0 && box.height() > 0;
}

QStringList ShownTexts::All(const scene::Scene& scene, const QQuickWindow& window) {
    QStringList texts;
    for (const TextElement* element : scene.Root()->GetComponentsInChildren<TextElement>()) {
        if (IsDrawnText(*element, window)) {
            texts << element->Text();
        }
    }
    return texts;
}

scene::SceneObject* ShownTexts::Find(const scene::Scene& scene, const QQuickWindow& window, const QString& text) {
    const QList<TextElement*> elements = scene.Root()->GetComponentsInChildren<TextElement>();
    // Searched from the end, so that of several equal texts the last in scene order is returned.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if ((*it)->Text() == text && IsDrawnText(**it, window)) {
            return (*it)->Object();
        }
    }
    return nullptr;
}

// The web engine's own items keep their type information inside its library, which the
// sanitizer's type check cannot see; walking them is sound.
__attribute__((no_sanitize("vptr"))) QQuickItem* ShownTexts::ItemAt(QQuickItem* item, QPointF windowPoint) {
    // A hidden or disabled item rules out its whole subtree.
    if (!item->isVisible() || !item->isEnabled()) {
        return nullptr;
    }
    const QList<QQuickItem*> children = item->childItems();
    // Children are tried before their parent and the last child first. The parent's bounds are not
    // tested before descending, so a child reaching outside its parent is still found.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* found = ItemAt(*child, windowPoint)) {
            return found;
        }
    }
    const QPointF local = item->mapFromScene(windowPoint);
    if (item->acceptedMouseButtons() != Qt::NoButton && item->contains(local)) {
        return item;
    }
    return nullptr;
}

}  // namespace varnholm::widgets
