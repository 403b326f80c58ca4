/*
 * Keeps a tree of scene objects on top of Qt's item tree and passes scene, activity and
 * destruction down through it. Changes of parent, activity or completion lead to
 * UpdateHierarchyState, which recomputes the state of an object, syncs its components and then
 * visits its children. Changes to a child also mark the parent's layout dirty and tell the
 * parent's components. Destroy works in two steps: the subtree is marked and hidden at once, and
 * the scene deletes it later. Mouse and wheel events are handed on to PointerDispatch.
 */
#include "platform/scene/SceneObject.h"

#include "platform/layout/LayoutRebuilder.h"
#include "platform/rx/Guarded.h"
#include "platform/scene/Component.h"
#include "platform/scene/PointerDispatch.h"
#include "platform/scene/Scene.h"

#include <QPointer>

#include <atomic>

namespace varnholm::scene {

namespace {

std::atomic<int> liveObjects{0};

// Lists the nearest scene objects below an item in Qt's child order. Plain items are looked
// through, so an object inside one counts as a child of the scene object above it. Destroyed
// objects are left out, and so is everything under them.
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
    // While the base constructor sets the parent item, virtual calls do not reach this class yet,
    // so itemChange has not run here and its work is done by hand.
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
    // Iterates over a copy of guarded pointers, because these calls may delete components or
    // change the list.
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
    // The canvas sits under the window's content item, but the scene's tree ends here.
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
    // The second test lets an object that sits inside a plain item of the same parent move
    // directly under that parent.
    if (previous == parent && parentItem() == parent) {
        return;
    }
    // The QObject parent decides who deletes this object, the item parent where it is drawn; both
    // must change together. The second call triggers itemChange, which refreshes the state and
    // tells the new parent.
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

// Builds the whole child list on each call, so a loop should take Children() once. An index out of
// range gives null.
SceneObject* SceneObject::Child(int index) const {
    const QList<SceneObject*> children = Children();
    return index >= 0 && index < children.size() ? children[index] : nullptr;
}

QList<SceneObject*> SceneObject::Children() const {
    QList<SceneObject*> result;
    CollectSceneChildren(this, result);
    return result;
}

// Gives 0 without a parent, and -1 for a destroyed object, which its parent no longer lists.
int SceneObject::SiblingIndex() const {
    const SceneObject* parent = Parent();
    return parent ? int(parent->Children().indexOf(const_cast<SceneObject*>(this))) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    SceneObject* parent = Parent();
    // Qt can restack only items that share a parent item, so an object wrapped in a plain item
    // stays where it is.
    if (!parent || parentItem() != parent) {
        return;
    }
    const QList<SceneObject*> siblings = parent->Children();
    const int current = int(siblings.indexOf(this));
    index = std::clamp(index, 0, int(siblings.size()) - 1);
    if (current < 0 || current == index) {
        return;
    }
    // The index is the place after the move. Among A B C D, moving D to 1 puts it before B: A D B
    // C. Moving B to 2 puts it after C: A C B D.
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
    // SetSiblingIndex clamps this to the last place.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Follows the names one level at a time. Empty parts are skipped, so "/a//b" equals "a/b" and an
// empty path gives this object. The first child with a matching name is taken without trying its
// namesakes: if only the second "a" holds a "b", "a/b" gives null.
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

// Searches depth first, so a match deep inside the first child comes before the second child
// itself. This object is not tested.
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
    // Own components and descendants are synced before the parent's components hear of the change,
    // so these see the new state.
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
    // Marking comes before the parent is told, so Children() already lacks this object when the
    // parent's components react.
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
    // The object stays allocated until the end of the Tick, so the handler that destroyed it can
    // finish. Without a scene, Qt's event loop does the deletion.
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

void SceneObject::AttachComponent(Component* component) {
    if (!component || component->object_ == this) {
        return;
    }
    component->setParent(this);
    components_.append(component);
    component->Attach(this);
    UpdateAcceptedInput();
    // An object still being built from QML waits; componentComplete syncs its components once its
    // properties are set.
    if (isComponentComplete()) {
        component->Sync();
    }
}

void SceneObject::componentComplete() {
    QQuickItem::componentComplete();
    // Components declared inside the object in QML are its QObject children.
    for (QObject* child : children()) {
        // The object_ test skips components attached earlier through AttachComponent, which would
        // otherwise be listed twice.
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
    // During QML creation this waits for componentComplete. Losing the parent also comes through
    // here and leaves the object inactive, without a scene.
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
    // Reads isRoot_, so it must follow the assignment above.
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
    // A destroyed object keeps its scene: Scene::FlushDestroyed detaches it before deletion, which
    // arrives here with a null scene, and the components may still need it for their last calls.
    if (!destroyed_) {
        scene_ = scene;
    }
    const bool active = scene_ && selfActive_ && parentActive && !destroyed_ && isComponentComplete();
    // Visibility follows the object's own flag only, since Qt itself hides items under a hidden
    // parent. An active object under an inactive one thus keeps its flag while activeInHierarchy_
    // is false.
    setVisible(selfActive_ && !destroyed_);
    activeInHierarchy_ = active;
    for (const QPointer<Component>& component : QList<QPointer<Component>>(components_.begin(), components_.end())) {
        // An earlier Sync may have deleted this component or moved it to another object.
        if (component && component->object_ == this) {
            component->Sync();
        }
    }
    QList<SceneObject*> children;
    CollectSceneChildren(this, children);
    for (const QPointer<SceneObject>& child : QList<QPointer<SceneObject>>(children.begin(), children.end())) {
        if (child) {
            // Passes on the members rather than the local value, because a Sync above may have
            // changed this object's state again.
            child->UpdateHierarchyState(scene_, activeInHierarchy_);
        }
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
    // With no button accepted, Qt offers the press to the items beneath.
    setAcceptedMouseButtons(catches ? Qt::LeftButton : Qt::NoButton);
}

void SceneObject::mousePressEvent(QMouseEvent* event) {
    rx::Guarded("Pointer press", [&] { PointerDispatch::Press(*this, event); });
}

void SceneObject::mouseMoveEvent(QMouseEvent* event) {
    rx::Guarded("Pointer move", [&] { PointerDispatch::Move(*this, event); });
}

void SceneObject::mouseReleaseEvent(QMouseEvent* event) {
    rx::Guarded("Pointer release", [&] { PointerDispatch::Release(*this, event); });
}

// A press can end here instead of in a release, when Qt takes the mouse grab away.
void SceneObject::mouseUngrabEvent() {
    rx::Guarded("Pointer ungrab", [&] { PointerDispatch::Cancel(*this); });
}

void SceneObject::wheelEvent(QWheelEvent* event) {
    rx::Guarded("Pointer wheel", [&] { PointerDispatch::Wheel(*this, event); });
}

}  // namespace varnholm::scene
