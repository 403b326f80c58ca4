#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ScenePtr.h"
#include "shell/device/KeyboardLift.h"

#include <memory>

namespace varnholm {

class ViewManager;

/// Lifts `root` so that the focused text field under it stays 60 units above the on-screen
/// keyboard, and lowers it again when the keyboard closes or focus leaves the fields. It asks for
/// frames only while a field has focus or the content is lifted, so a still screen stays still.
class KeyboardVisibilityHandler : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* root MEMBER root)
    Q_PROPERTY(bool lerp MEMBER lerp)
    Q_PROPERTY(double lerpVelocity MEMBER lerpVelocity)
    Q_PROPERTY(bool showInputBox MEMBER showInputBox)

public:
    /// Lets the lift hold the fast frame rate while it moves.
    void Start(ViewManager& manager) { manager_ = &manager; }
    /// Forgets the lifted field and moves the root back to 0.
    void Reset();
    bool Moved() const { return lift_ && lift_->Moved(); }

    /// The rectangle that is lifted; this object when not set.
    scene::SceneObject* root = nullptr;
    bool lerp = true;
    /// Canvas units per second.
    double lerpVelocity = 3;
    /// Whether the platform's own text box shows above the keyboard.
    bool showInputBox = false;

protected:
    void OnCreated() override;
    void OnFrame(const scene::FrameInfo& frame) override;
    void OnDestroying() override { moving_.Dispose(); }

private:
    void MoveTo(double y);
    bool IsApplicable(scene::SceneObject* selected) const;
    void UpdateWantsFrames();

    std::unique_ptr<KeyboardLift> lift_;
    ViewManager* manager_ = nullptr;
    rx::Disposable moving_;
};

}  // namespace varnholm
