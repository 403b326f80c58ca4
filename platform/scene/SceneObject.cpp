#include "platform/scene/SceneObject.h"

#include "platform/layout/LayoutRebuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/PivotTransform.h"
#include "platform/scene/PointerDispatch.h"
#include "platform/scene/Scene.h"

#include <QPointer>

#include <atomic>

namespace varnholm::scene {

namespace {

std::atomic<int> liveObjects{0};

void CollectSceneChildren(const QQuickItem* item, QList<SceneObject*>& result) {
    for (QQuickItem* child : item->childItems()) {
        if (auto* object = qobject_cast<SceneObject*>(child)) {
            if (!object->IsDestroyed()) {
                result.append(object);
            }
        } else {
            CollectSceneChildren(child, result);
        }
    }
}

}  // namespace

SceneObject::SceneObject(QQuickItem* parent) : QQuickItem(parent) {
    ++liveObjects;
    setFlag(ItemHasContents, false);
    if (parent) {
        FollowParentItem();
        RecomputeRect();
        RefreshHierarchy();
    }
}

SceneObject::~SceneObject() {
    --liveObjects;
    // Objects freed by their parent's deletion, or by the scene's shutdown, still get their calls.
    destroyed_ = true;
    for (const QPointer<Component>& component : QList<QPointer<Component>>(components_.begin(), components_.end())) {
        if (component) {
            component->Sync();
            component->RunDestroying();
        }
    }
}

int SceneObject::LiveCount() {
    return liveObjects.load();
}

SceneObject* SceneObject::Parent() const {
    if (isRoot_) {
        return nullptr;
    }
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (auto* object = qobject_cast<SceneObject*>(item)) {
            return object;
        }
    }
    return nullptr;
}

void SceneObject::SetParent(SceneObject* parent) {
    SceneObject* previous = Parent();
    if (previous == parent && parentItem() == parent) {
        return;
    }
    setParent(static_cast<QObject*>(parent));
    setParentItem(parent);
    // itemChange follows the new parent; tell the old one that it lost a child.
    if (previous && previous != parent) {
        previous->MarkLayoutDirty();
        emit previous->childrenChanged();
        for (Component* component : previous->components_) {
            component->OnChildrenChanged();
        }
    }
}

int SceneObject::ChildCount() const {
    return int(Children().size());
}

SceneObject* SceneObject::Child(int index) const {
    const QList<SceneObject*> children = Children();
    return index >= 0 && index < children.size() ? children[index] : nullptr;
}

QList<SceneObject*> SceneObject::Children() const {
    QList<SceneObject*> result;
    CollectSceneChildren(this, result);
    return result;
}

int SceneObject::SiblingIndex() const {
    const SceneObject* parent = Parent();
    return parent ? int(parent->Children().indexOf(const_cast<SceneObject*>(this))) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    SceneObject* parent = Parent();
    if (!parent || parentItem() != parent) {
        return;
    }
    const QList<SceneObject*> siblings = parent->Children();
    const int current = int(siblings.indexOf(this));
    index = std::clamp(index, 0, int(siblings.size()) - 1);
    if (current < 0 || current == index) {
        return;
    }
    if (index < current) {
        stackBefore(siblings[index]);
    } else {
        stackAfter(siblings[index]);
    }
    parent->MarkLayoutDirty();
    emit parent->childrenChanged();
    for (Component* component : parent->components_) {
        component->OnChildrenChanged();
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

SceneObject* SceneObject::Find(QStringView path) const {
    const SceneObject* current = this;
    for (const QStringView name : path.split(u'/', Qt::SkipEmptyParts)) {
        const SceneObject* next = nullptr;
        for (SceneObject* child : current->Children()) {
            if (child->objectName() == name) {
                next = child;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

SceneObject* SceneObject::FindDescendant(QStringView name) const {
    for (SceneObject* child : Children()) {
        if (child->objectName() == name) {
            return child;
        }
        if (SceneObject* found = child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    if (selfActive_ == active) {
        return;
    }
    selfActive_ = active;
    emit activeChanged();
    RefreshHierarchy();
    if (SceneObject* parent = Parent()) {
        parent->MarkLayoutDirty();
        emit parent->childrenChanged();
        for (const QPointer<Component>& component :
             QList<QPointer<Component>>(parent->components_.begin(), parent->components_.end())) {
            if (component) {
                component->OnChildrenChanged();
            }
        }
    }
}

void SceneObject::Destroy() {
    if (destroyed_) {
        return;
    }
    SceneObject* parent = Parent();
    MarkDestroyed();
    setVisible(false);
    if (parent) {
        parent->MarkLayoutDirty();
        emit parent->childrenChanged();
        for (const QPointer<Component>& component :
             QList<QPointer<Component>>(parent->components_.begin(), parent->components_.end())) {
            if (component) {
                component->OnChildrenChanged();
            }
        }
    }
    if (scene_) {
        scene_->QueueDestroy(this);
    } else {
        deleteLater();
    }
}

void SceneObject::MarkDestroyed() {
    destroyed_ = true;
    QList<SceneObject*> children;
    CollectSceneChildren(this, children);
    for (SceneObject* child : children) {
        child->MarkDestroyed();
    }
}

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

QPointF SceneObject::OffsetMin() const {
    return anchoredPosition_ - QPointF(sizeDelta_.x() * pivot_.x(), sizeDelta_.y() * pivot_.y());
}

QPointF SceneObject::OffsetMax() const {
    return anchoredPosition_ + QPointF(sizeDelta_.x() * (1 - pivot_.x()), sizeDelta_.y() * (1 - pivot_.y()));
}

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
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
    RecomputeRect();
}

void SceneObject::SetSizeWithCurrentAnchors(Axis axis, double size) {
    const QSizeF parentSize = parentItem() ? parentItem()->size() : QSizeF();
    const double parentLength = axis == Axis::X ? parentSize.width() : parentSize.height();
    const double anchorSpan = (Component2(anchorMax_, axis) - Component2(anchorMin_, axis)) * parentLength;
    QPointF delta = sizeDelta_;
    SetComponent2(delta, axis, size - anchorSpan);
    SetSizeDelta(delta);
}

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
    SetInsetAndSizeFromParentEdge(edge, inset, Component2(rect_.Size(), axis));
}

CanvasRect SceneObject::WorldRect() const {
    const Scene* scene = scene_;
    const QQuickItem* root = scene ? static_cast<QQuickItem*>(scene->Root()) : nullptr;
    if (!root) {
        return rect_;
    }
    const QRectF qtRect = mapRectToItem(root, QRectF(0, 0, width(), height()));
    return {qtRect.x(), root->height() - qtRect.bottom(), qtRect.width(), qtRect.height()};
}

QPointF SceneObject::WorldPosition() const {
    const CanvasRect world = WorldRect();
    return {world.x + world.width * pivot_.x(), world.y + world.height * pivot_.y()};
}

void SceneObject::SetWorldPosition(QPointF canvasPoint) {
    SetAnchoredPosition(anchoredPosition_ + (canvasPoint - WorldPosition()));
}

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

void SceneObject::AttachComponent(Component* component) {
    if (!component || component->object_ == this) {
        return;
    }
    component->setParent(this);
    components_.append(component);
    component->Attach(this);
    UpdateAcceptedInput();
    if (isComponentComplete()) {
        component->Sync();
    }
}

void SceneObject::componentComplete() {
    QQuickItem::componentComplete();
    // Components declared inside the object in QML are its QObject children.
    for (QObject* child : children()) {
        if (auto* component = qobject_cast<Component*>(child); component && !component->object_) {
            components_.append(component);
            component->Attach(this);
        }
    }
    UpdateAcceptedInput();
    FollowParentItem();
    RecomputeRect();
    RefreshHierarchy();
}

void SceneObject::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged && isComponentComplete() && !isRoot_) {
        FollowParentItem();
        RecomputeRect();
        RefreshHierarchy();
        if (SceneObject* parent = Parent()) {
            parent->MarkLayoutDirty();
            emit parent->childrenChanged();
            for (Component* component : parent->components_) {
                component->OnChildrenChanged();
            }
        }
    }
}

void SceneObject::MakeRoot(Scene* scene) {
    isRoot_ = true;
    anchorMin_ = {0, 0};
    anchorMax_ = {0, 0};
    pivot_ = {0, 0};
    anchoredPosition_ = {0, 0};
    UpdateAcceptedInput();
    UpdateHierarchyState(scene, true);
}

void SceneObject::RefreshHierarchy() {
    if (isRoot_) {
        UpdateHierarchyState(scene_, true);
        return;
    }
    const SceneObject* parent = Parent();
    UpdateHierarchyState(parent ? parent->scene_ : nullptr, parent && parent->activeInHierarchy_);
}

void SceneObject::UpdateHierarchyState(Scene* scene, bool parentActive) {
    if (!destroyed_) {
        scene_ = scene;
    }
    const bool active = scene_ && selfActive_ && parentActive && !destroyed_ && isComponentComplete();
    setVisible(selfActive_ && !destroyed_);
    activeInHierarchy_ = active;
    for (const QPointer<Component>& component : QList<QPointer<Component>>(components_.begin(), components_.end())) {
        if (component && component->object_ == this) {
            component->Sync();
        }
    }
    QList<SceneObject*> children;
    CollectSceneChildren(this, children);
    for (const QPointer<SceneObject>& child : QList<QPointer<SceneObject>>(children.begin(), children.end())) {
        if (child) {
            child->UpdateHierarchyState(scene_, activeInHierarchy_);
        }
    }
}

void SceneObject::RecomputeRect() {
    if (isRoot_) {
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
    const CanvasRect rect{pivotX - pivot_.x() * width, pivotY - pivot_.y() * height, width, height};
    const bool resized = rect.width != rect_.width || rect.height != rect_.height;
    const bool changed = rect != rect_;
    rect_ = rect;
    ApplyItemGeometry();
    if (resized) {
        ApplyTransform();
        MarkLayoutDirty();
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
    setSize(QSizeF(std::max(0.0, rect_.width), std::max(0.0, rect_.height)));
}

void SceneObject::ApplyTransform() {
    const bool identity = localScale_ == QPointF(1, 1) && localRotation_ == 0;
    if (identity && !transform_) {
        return;
    }
    if (!transform_) {
        transform_ = new PivotTransform(*this);
        transform_->prependToItem(this);
    }
    transform_->Changed();
}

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

void SceneObject::MarkLayoutDirty() {
    if (scene_ && !destroyed_) {
        scene_->Layout().MarkForRebuild(this);
    }
}

void SceneObject::UpdateAcceptedInput() {
    // The canvas catches what nothing else does, so that a tap on empty space clears the selection.
    const bool catches = isRoot_ || std::any_of(components_.begin(), components_.end(),
                                                [](const Component* component) { return component->CatchesPointer(); });
    setAcceptedMouseButtons(catches ? Qt::LeftButton : Qt::NoButton);
}

void SceneObject::mousePressEvent(QMouseEvent* event) {
    PointerDispatch::Press(*this, event);
}

void SceneObject::mouseMoveEvent(QMouseEvent* event) {
    PointerDispatch::Move(*this, event);
}

void SceneObject::mouseReleaseEvent(QMouseEvent* event) {
    PointerDispatch::Release(*this, event);
}

void SceneObject::mouseUngrabEvent() {
    PointerDispatch::Cancel(*this);
}

void SceneObject::wheelEvent(QWheelEvent* event) {
    PointerDispatch::Wheel(*this, event);
}

}  // namespace varnholm::scene
