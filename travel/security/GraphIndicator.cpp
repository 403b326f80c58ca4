/*
 * Places the bar with its bottom centre on the start point and sizes it upwards.
 */
#include "travel/security/GraphIndicator.h"

#include "platform/scene/SceneObject.h"

namespace varnholm {

void GraphIndicator::Init(const QString& label, scene::SceneObject* parent, QPointF start, QPointF end) {
    _label->SetText(label);
    scene::SceneObject* object = Object();
    object->SetParent(parent);
    object->SetAnchors({0, 0}, {0, 0});
    object->SetPivot({0.5, 0});
    object->SetAnchoredPosition(start);
    object->SetLocalScale({1, 1});
    // Only the height of end counts: from y 40 to y 200 the bar is 160 tall.
    object->SetSizeDelta({_width, end.y() - start.y()});
}

}  // namespace varnholm
