#pragma once

#include "platform/scene/FrameInfo.h"

#include <QObject>

namespace varnholm::scene {

class Scene;
class SceneObject;

/// Behaviour attached to a scene object. The scene calls, in this order: created (the first time
/// the object is active in an attached scene), shown, started (before the first frame after it
/// was first shown), per-frame (only while shown and asked for), hidden, destroyed. Resized,
/// focus and pause arrive whenever they happen. Every call is on the main thread.
class Component : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY enabledChanged)

public:
    Component();
    ~Component() override;

    /// Components alive in the process; a test asserts 0 after shutdown.
    static int LiveCount();

    /// The object this component is attached to; null before attachment.
    SceneObject* Object() const { return object_; }
    Scene* GetScene() const;
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in an attached scene: between shown and hidden.
    bool IsShown() const { return shown_; }
    template <class T>
    T* GetComponent() const;

    /// Whether a pointer over the object stops at it (graphics that catch taps, pointer handlers).
    virtual bool CatchesPointer() const { return false; }

signals:
    void enabledChanged();
    /// Emitted after OnShown, OnHidden and OnDestroying ran, for code that follows a component
    /// from outside (subscriptions that end when it hides or goes).
    void shown();
    void hidden();
    void destroying();

protected:
    virtual void OnCreated() {}
    virtual void OnShown() {}
    virtual void OnStarted() {}
    virtual void OnFrame(const FrameInfo& frame) { Q_UNUSED(frame); }
    virtual void OnHidden() {}
    virtual void OnDestroying() {}
    /// Called once as the object goes, after OnDestroying, and also when the component was never
    /// created: a base class releases here what its derived class's handlers still reach, while
    /// the derived members are whole.
    virtual void OnReleasing() {}
    /// The object's rectangle changed size.
    virtual void OnResized() {}
    /// The object's children were added, removed, moved, activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// The window gained or lost the keyboard focus.
    virtual void OnFocusChanged(bool hasFocus) { Q_UNUSED(hasFocus); }
    /// The app moved to the background (true) or came back (false).
    virtual void OnPauseChanged(bool paused) { Q_UNUSED(paused); }

    /// Asks for OnFrame while shown. Components that only react to changes never ask.
    void SetWantsFrames(bool wantsFrames);
    bool WantsFrames() const { return wantsFrames_; }

private:
    friend class SceneObject;
    friend class Scene;

    void Attach(SceneObject* object);
    /// Brings created/shown/hidden in step with the object's state.
    void Sync();
    void RunStart();
    void RunDestroying();

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool shown_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool wantsFrames_ = false;
    bool destroyingCalled_ = false;
};

}  // namespace varnholm::scene

#include "platform/scene/SceneObject.h"

namespace varnholm::scene {

template <class T>
T* Component::GetComponent() const {
    return object_ ? object_->GetComponent<T>() : nullptr;
}

}  // namespace varnholm::scene
