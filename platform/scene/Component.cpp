/*
 * Drives a component's life from the state of its object. Sync compares whether the component
 * should be shown with what was last reported, and calls the created, shown or hidden handlers for
 * the difference. The first start is queued with the scene and carried out by RunStart;
 * RunDestroying ends the sequence. Sync and RunDestroying hold a guarded pointer, because a
 * handler may delete the component.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"

#include <QPointer>

#include <atomic>

namespace varnholm::scene {

namespace {
std::atomic<int> liveComponents{0};
}

Component::Component() {
    ++liveComponents;
}

// The scene holds guarded pointers to components, so nothing needs to be deregistered here; the
// object may already be half destroyed when its components go.
Component::~Component() {
    --liveComponents;
}

int Component::LiveCount() {
    return liveComponents.load();
}

Scene* Component::GetScene() const {
    return object_ ? object_->GetScene() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    emit enabledChanged();
    Sync();
}

void Component::SetWantsFrames(bool wantsFrames) {
    if (wantsFrames_ == wantsFrames) {
        return;
    }
    wantsFrames_ = wantsFrames;
    // Without a scene only the flag changes; Sync passes it on when the component is shown.
    if (Scene* scene = GetScene()) {
        scene->SetFrameComponent(this, wantsFrames);
    }
}

void Component::Attach(SceneObject* object) {
    object_ = object;
}

void Component::Sync() {
    const QPointer<Component> guard(this);
    SceneObject* object = object_;
    const bool objectActive = object && object->IsActiveInHierarchy() && !object->IsDestroyed();
    if (objectActive && !created_) {
        created_ = true;
        OnCreated();
        if (!guard) {
            return;
        }
    }
    // Asked again because OnCreated may have disabled the component or deactivated its object.
    const bool show = objectActive && enabled_ && object->IsActiveInHierarchy() && !object->IsDestroyed();
    if (show && !shown_) {
        shown_ = true;
        if (Scene* scene = GetScene()) {
            if (wantsFrames_) {
                scene->SetFrameComponent(this, true);
            }
            // startQueued_ keeps a component that hides and shows again before its start from
            // being queued twice.
            if (!started_ && !startQueued_) {
                startQueued_ = true;
                scene->QueueStart(this);
            }
        }
        OnShown();
        if (guard) {
            emit shown();
        }
    } else if (!show && shown_) {
        shown_ = false;
        OnHidden();
        if (guard) {
            emit hidden();
        }
    }
}

void Component::RunStart() {
    // Cleared even if the component is hidden by now, so that the next show queues the start
    // again.
    startQueued_ = false;
    if (shown_ && !started_) {
        started_ = true;
        OnStarted();
    }
}

void Component::RunDestroying() {
    if (destroyingCalled_) {
        return;
    }
    destroyingCalled_ = true;
    const QPointer<Component> guard(this);
    if (created_) {
        OnDestroying();
        if (guard) {
            emit destroying();
        }
    }
    if (guard) {
        OnReleasing();
    }
}

}  // namespace varnholm::scene
