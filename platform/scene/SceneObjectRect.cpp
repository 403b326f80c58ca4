/*
 * Turns anchors, pivot, anchored position and size delta into the position and size of a Qt Quick
 * item. The rectangle setters store what changed and hand over to RecomputeRect, which works from
 * the parent item's size, writes the item's geometry and then informs components and listeners.
 * FollowParentItem ties the same step to the parent's width and height, so a resize travels down
 * the tree level by level. Scale and rotation go through ApplyTransform instead and leave the
 * rectangle as it is.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Component.h"
#include "platform/scene/PivotTransform.h"
#include "platform/scene/Scene.h"

// The rectangle half of SceneObject: anchors, pivot, offsets and the one conversion between
// canvas space (y up) and Qt's item space (y down).

namespace varnholm::scene {

void SceneObject::SetAnchorMin(QPointF value) {
    if (anchorMin_ != value) {
        anchorMin_ = value;
        RecomputeRect();
    }
}

void SceneObject::SetAnchorMax(QPointF value) {
    if (anchorMax_ != value) {
        anchorMax_ = value;
        RecomputeRect();
    }
}

void SceneObject::SetAnchors(QPointF min, QPointF max) {
    if (anchorMin_ != min || anchorMax_ != max) {
        anchorMin_ = min;
        anchorMax_ = max;
        RecomputeRect();
    }
}

// The anchored position stays, so the rectangle shifts: with a width of 100 and point anchors,
// going from pivot 0.5 to 0 moves the left edge from 50 left of the pivot point onto it.
// RecomputeRect refreshes the transform only when the size changes, which a new pivot alone never
// causes, hence the extra ApplyTransform.
void SceneObject::SetPivot(QPointF value) {
    if (pivot_ != value) {
        pivot_ = value;
        RecomputeRect();
        ApplyTransform();
    }
}

void SceneObject::SetAnchoredPosition(QPointF value) {
    if (anchoredPosition_ != value) {
        anchoredPosition_ = value;
        RecomputeRect();
    }
}

void SceneObject::SetSizeDelta(QPointF value) {
    if (sizeDelta_ != value) {
        sizeDelta_ = value;
        RecomputeRect();
    }
}

// With size delta 100, pivot 0.5 and anchored position 10, the lower offset is 10 - 50 = -40 and
// the upper one 10 + 50 = 60.
QPointF SceneObject::OffsetMin() const {
    return anchoredPosition_ - QPointF(sizeDelta_.x() * pivot_.x(), sizeDelta_.y() * pivot_.y());
}

QPointF SceneObject::OffsetMax() const {
    return anchoredPosition_ + QPointF(sizeDelta_.x() * (1 - pivot_.x()), sizeDelta_.y() * (1 - pivot_.y()));
}

// Inverse of OffsetMin and OffsetMax for the current pivot: offsets -40 and 60 with pivot 0.5 give
// size delta 100 and position 10. Both fields are stored before the single recomputation, so
// listeners never see one without the other.
void SceneObject::SetOffsets(QPointF min, QPointF max) {
    const QPointF size = max - min;
    const QPointF position = min + QPointF(size.x() * pivot_.x(), size.y() * pivot_.y());
    if (sizeDelta_ != size || anchoredPosition_ != position) {
        sizeDelta_ = size;
        anchoredPosition_ = position;
        RecomputeRect();
    }
}

void SceneObject::FillParent(const RectOffset& insets) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    // Right and top insets are negated because the upper offset is measured from the parent's
    // upper-right corner. Insets of 10 left and 20 right give a size delta of -30, so a parent 200
    // wide leaves 170.
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
    // SetOffsets skips its recomputation when the offsets are already the same, yet the anchors
    // above may have changed. If it did recompute, this pass normally finds an equal rectangle and
    // emits nothing.
    RecomputeRect();
}

void SceneObject::SetSizeWithCurrentAnchors(Axis axis, double size) {
    const QSizeF parentSize = parentItem() ? parentItem()->size() : QSizeF();
    const double parentLength = axis == Axis::X ? parentSize.width() : parentSize.height();
    const double anchorSpan = (Component2(anchorMax_, axis) - Component2(anchorMin_, axis)) * parentLength;
    QPointF delta = sizeDelta_;
    // The anchors already contribute their span, so the delta holds only the difference: anchors 0
    // to 1 in a parent 300 wide with a wanted size of 200 store -100.
    SetComponent2(delta, axis, size - anchorSpan);
    SetSizeDelta(delta);
}

// Collapses both anchors of the affected axis onto the edge, so the size no longer follows the
// parent along it; the other axis keeps its values.
void SceneObject::SetInsetAndSizeFromParentEdge(Edge edge, double inset, double size) {
    const Axis axis = edge == Edge::Left || edge == Edge::Right ? Axis::X : Axis::Y;
    // Bottom and left edges count from 0; top and right from 1.
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const double anchor = fromEnd ? 1 : 0;
    QPointF min = anchorMin_;
    QPointF max = anchorMax_;
    SetComponent2(min, axis, anchor);
    SetComponent2(max, axis, anchor);
    QPointF delta = sizeDelta_;
    SetComponent2(delta, axis, size);
    QPointF position = anchoredPosition_;
    const double pivot = Component2(pivot_, axis);
    // The position locates the pivot, not the edge. For the right edge with inset 10, size 50 and
    // pivot 0.5 it is -10 - 25 = -35; in a parent 200 wide the rectangle then runs from 140 to
    // 190.
    SetComponent2(position, axis, fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot);
    if (min != anchorMin_ || max != anchorMax_ || delta != sizeDelta_ || position != anchoredPosition_) {
        anchorMin_ = min;
        anchorMax_ = max;
        sizeDelta_ = delta;
        anchoredPosition_ = position;
        RecomputeRect();
    }
}

void SceneObject::SetInsetFromParentEdge(Edge edge, double inset) {
    const Axis axis = edge == Edge::Left || edge == Edge::Right ? Axis::X : Axis::Y;
    // Takes the computed size rather than the size delta, which for stretched anchors is only a
    // difference and may be negative.
    SetInsetAndSizeFromParentEdge(edge, inset, Component2(rect_.Size(), axis));
}

// Without a scene root the result is the rectangle within the parent. For a rotated object it is
// the axis-aligned box around it, as mapRectToItem returns bounds.
CanvasRect SceneObject::WorldRect() const {
    const Scene* scene = scene_;
    const QQuickItem* root = scene ? static_cast<QQuickItem*>(scene->Root()) : nullptr;
    if (!root) {
        return rect_;
    }
    const QRectF qtRect = mapRectToItem(root, QRectF(0, 0, width(), height()));
    // Qt's bottom edge becomes the lower y: in a root 600 high, a bottom at 250 gives y = 350.
    return {qtRect.x(), root->height() - qtRect.bottom(), qtRect.width(), qtRect.height()};
}

QPointF SceneObject::WorldPosition() const {
    const CanvasRect world = WorldRect();
    return {world.x + world.width * pivot_.x(), world.y + world.height * pivot_.y()};
}

void SceneObject::SetWorldPosition(QPointF canvasPoint) {
    SetAnchoredPosition(anchoredPosition_ + (canvasPoint - WorldPosition()));
}

// The flip uses this item's own height, after mapFromScene has undone the transforms: in an item
// 40 high, Qt's y of 10 becomes 30. LocalToWindow flips first and maps second, which makes it the
// exact reverse.
QPointF SceneObject::WindowToLocal(QPointF windowPoint) const {
    const QPointF local = mapFromScene(windowPoint);
    return {local.x(), height() - local.y()};
}

QPointF SceneObject::LocalToWindow(QPointF localPoint) const {
    return mapToScene(QPointF(localPoint.x(), height() - localPoint.y()));
}

void SceneObject::SetLocalScale(QPointF scale) {
    if (localScale_ != scale) {
        localScale_ = scale;
        ApplyTransform();
        emit transformChanged();
    }
}

void SceneObject::SetLocalRotation(double degrees) {
    if (localRotation_ != degrees) {
        localRotation_ = degrees;
        ApplyTransform();
        emit transformChanged();
    }
}

void SceneObject::RecomputeRect() {
    if (isRoot_) {
        // For the root, data runs the other way: the item's size is read into the rectangle, and
        // neither components nor listeners are told from here.
        rect_ = {0, 0, width(), height()};
        return;
    }
    const QSizeF parentSize = parentItem() ? parentItem()->size() : QSizeF();
    const double left = anchorMin_.x() * parentSize.width();
    const double right = anchorMax_.x() * parentSize.width();
    const double bottom = anchorMin_.y() * parentSize.height();
    const double top = anchorMax_.y() * parentSize.height();
    const double width = right - left + sizeDelta_.x();
    const double height = top - bottom + sizeDelta_.y();
    const double pivotX = left + (right - left) * pivot_.x() + anchoredPosition_.x();
    const double pivotY = bottom + (top - bottom) * pivot_.y() + anchoredPosition_.y();
    // Example for one axis: a parent 400 wide, anchors 0 and 1, size delta -20, pivot 0.5 and
    // position 0 give width 380, the pivot at 200 and a left edge at 200 - 190 = 10.
    const CanvasRect rect{pivotX - pivot_.x() * width, pivotY - pivot_.y() * height, width, height};
    // Both comparisons need the old rectangle, so they come before the assignment.
    const bool resized = rect.width != rect_.width || rect.height != rect_.height;
    const bool changed = rect != rect_;
    rect_ = rect;
    // Runs even when the rectangle is unchanged, because Qt's y also depends on the parent's
    // height. A rectangle at y 10, 20 high and anchored to the bottom moves from Qt y 70 to 90
    // when the parent grows from 100 to 120.
    ApplyItemGeometry();
    if (resized) {
        ApplyTransform();
        MarkLayoutDirty();
        // Iterates over a copy of guarded pointers, since OnResized may add, remove or delete
        // components; deleted ones read as null and are skipped.
        for (const QPointer<Component>& component :
             QList<QPointer<Component>>(components_.begin(), components_.end())) {
            if (component) {
                component->OnResized();
            }
        }
    }
    if (changed) {
        emit rectChanged();
    }
}

void SceneObject::ApplyItemGeometry() {
    // The only place where canvas space (y up) turns into Qt's item space (y down).
    const double parentHeight = parentItem() ? parentItem()->height() : rect_.Top();
    setPosition(QPointF(rect_.x, parentHeight - rect_.y - rect_.height));
    // A strongly negative size delta can make the rectangle's size negative. The item is clamped
    // to 0 while rect_ keeps the computed value.
    setSize(QSizeF(std::max(0.0, rect_.width), std::max(0.0, rect_.height)));
}

void SceneObject::ApplyTransform() {
    const bool identity = localScale_ == QPointF(1, 1) && localRotation_ == 0;
    // Objects that were never scaled or rotated carry no transform. Once created it stays, and
    // returning to identity must still reach Changed() to undo the earlier effect.
    if (identity && !transform_) {
        return;
    }
    if (!transform_) {
        transform_ = new PivotTransform(*this);
        transform_->prependToItem(this);
    }
    transform_->Changed();
}

// Must run after the parent item changes. It only renews the connections; the rectangle itself
// waits for the next RecomputeRect. The early return prevents duplicate connections, which would
// repeat the recomputation on each resize.
void SceneObject::FollowParentItem() {
    if (followedParent_ == parentItem()) {
        return;
    }
    disconnect(parentWidth_);
    disconnect(parentHeight_);
    followedParent_ = parentItem();
    if (QQuickItem* parent = parentItem()) {
        parentWidth_ = connect(parent, &QQuickItem::widthChanged, this, &SceneObject::RecomputeRect);
        parentHeight_ = connect(parent, &QQuickItem::heightChanged, this, &SceneObject::RecomputeRect);
    }
}

}  // namespace varnholm::scene
