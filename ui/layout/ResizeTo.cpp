/*
 * Copies the size of a followed object onto its own rectangle, once when following starts and
 * again on each rectChanged. Follow picks the target and runs again when the children change, so a
 * new first child can take over. The running_ flag blocks that when OnCreated refused to start or
 * Remove has stopped it.
 */
#include "ui/layout/ResizeTo.h"

#include "shell/util/Debug.h"

#include "platform/scene/SceneObject.h"

namespace varnholm {

void ResizeTo::Resize(QPointF size) {
    Object()->SetSizeWithCurrentAnchors(scene::Axis::X, size.x());
    Object()->SetSizeWithCurrentAnchors(scene::Axis::Y, size.y());
}

void ResizeTo::OnCreated() {
    if (!resizeToChild_ && !object_) {
        Debug::LogError(QStringLiteral("ResizeTo - Cannot resize if there is no target RectTransform to resize to"));
        return;
    }
    running_ = true;
    Follow();
}

void ResizeTo::Remove() {
    running_ = false;
    disconnect(sizingSubscription_);
    usedObject_.clear();
}

void ResizeTo::OnChildrenChanged() {
    if (running_) {
        Follow();
    }
}

void ResizeTo::OnDestroying() {
    disconnect(sizingSubscription_);
}

void ResizeTo::Follow() {
    // Dropping the old connection first keeps a single subscription, however often the children
    // change.
    disconnect(sizingSubscription_);
    if (Object()->ChildCount() == 0) {
        usedObject_.clear();
        return;
    }
    usedObject_ = object_ ? object_.data() : Object()->Child(0);
    sizingSubscription_ = connect(usedObject_, &scene::SceneObject::rectChanged, this, [this] {
        if (usedObject_) {
            Resize(usedObject_->Size());
        }
    });
    Resize(usedObject_->Size());
}

}  // namespace varnholm
