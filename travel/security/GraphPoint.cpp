/*
 * Fills in one marker's text, colours and position, and for a vertical graph also its rotation and
 * label layout.
 */
#include "travel/security/GraphPoint.h"

#include "platform/scene/SceneObject.h"

namespace varnholm {

void GraphPoint::Init(const QString& label, bool vertical, QPointF position, const QColor& labelColor,
                      const QColor& pointColor, const QColor& outlineColor) {
    _label->SetText(label);
    _label->SetColor(labelColor);
    scene::SceneObject* object = Object();
    object->SetAnchors({0, 0}, {0, 0});
    object->SetAnchoredPosition(position);
    object->SetLocalScale({1, 1});
    _dot->SetColor(pointColor);
    _outline->SetColor(outlineColor);
    if (vertical) {
        object->SetLocalRotation(90);
        _label->SetHorizontalAlignment(widgets::TextElement::Left);
        // With the pivot on its left edge, the label starts at the offset and longer texts grow
        // away from the dot.
        _labelRect->SetPivot({0, 0.5});
        _labelRect->SetAnchoredPosition({_labelOffsetX, _labelOffsetY});
    }
}

}  // namespace varnholm
