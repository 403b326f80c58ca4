/*
 * Connects KeyboardLift to the scene: it supplies the measurements and the keyboard state, and
 * carries out the moves the lift asks for. A selection change decides whether frames are wanted;
 * each frame then passes the keyboard and the selected object to the lift, which may call back
 * into MoveTo. Frames are requested only while a suitable field has focus or the content is
 * raised.
 */
#include "shell/device/KeyboardVisibilityHandler.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Selection.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "platform/widgets/InputField.h"
#include "shell/device/DeviceContext.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/RunningTweens.h"

#include <cmath>

namespace varnholm {

void KeyboardVisibilityHandler::OnCreated() {
    if (!root) {
        root = Object();
    }
    lift_ = std::make_unique<KeyboardLift>(KeyboardLift::Surroundings{
        .scaleFactor =
            [] {
                const auto device = DeviceContext::Current();
                return device ? device->ScaleFactor() : 1.0;
            },
        .rootOffset = [this] { return root ? root->AnchoredPosition().y() : 0.0; },
        .restingFieldHeight =
            [this](QObject* field) {
                auto* object = qobject_cast<scene::SceneObject*>(field);
                if (!object || !root) {
                    // A negative height makes KeyboardLift send the root back to 0 instead of
                    // lifting it.
                    return -1.0;
                }
                // Taking off the current offset gives the resting height even while the root is
                // raised: a field seen at 360 under a root lifted by 160 rests at 200.
                return object->WorldPosition().y() - root->AnchoredPosition().y();
            },
        .moveTo = [this](double y) { MoveTo(y); },
    });
    // Frames may be switched off while nothing is focused, so a selection change has to switch
    // them on again.
    if (scene::Scene* scene = GetScene()) {
        QObject::connect(&scene->GetSelection(), &scene::Selection::changed, this, [this] { UpdateWantsFrames(); });
    }
}

bool KeyboardVisibilityHandler::IsApplicable(scene::SceneObject* selected) const {
    if (!selected || !root || !selected->GetComponent<widgets::InputField>()) {
        return false;
    }
    // The walk starts at the parent, so a field on the root object itself does not count, only one
    // below it.
    for (const scene::SceneObject* up = selected->Parent(); up; up = up->Parent()) {
        if (up == root) {
            return true;
        }
    }
    return false;
}

void KeyboardVisibilityHandler::UpdateWantsFrames() {
    scene::Scene* scene = GetScene();
    const bool fieldFocused = scene && IsApplicable(scene->GetSelection().Current());
    // The raised state keeps frames coming after focus has left the field; without them the lift
    // would not get the call that lowers the content.
    SetWantsFrames(fieldFocused || Moved());
}

void KeyboardVisibilityHandler::OnFrame(const scene::FrameInfo&) {
    const auto device = DeviceContext::Current();
    scene::Scene* scene = GetScene();
    if (!device || !scene || !lift_) {
        return;
    }
    device::Keyboard& keyboard = device->Services().Keyboard();
    scene::SceneObject* selected = scene->GetSelection().Current();
    // Taken before the lift runs, so that the input box setting is applied only on the change from
    // resting to raised, not on every frame.
    const bool wasMoved = lift_->Moved();
    lift_->OnFrame({.keyboardVisible = keyboard.IsVisible(),
                    .keyboardPixels = keyboard.HeightInPixels(),
                    .selected = selected,
                    .selectedIsApplicableField = IsApplicable(selected)});
    if (!wasMoved && lift_->Moved()) {
        keyboard.SetInputBoxShown(showInputBox);
    }
    UpdateWantsFrames();
}

void KeyboardVisibilityHandler::Reset() {
    if (lift_) {
        lift_->Reset();
    }
    UpdateWantsFrames();
}

void KeyboardVisibilityHandler::MoveTo(double y) {
    if (!root) {
        return;
    }
    // The running move ends before the position is read, so it cannot go on writing over the new
    // one, which starts from wherever the root stands now.
    moving_.Dispose();
    const QPointF from = root->AnchoredPosition();
    const auto tweens = RunningTweens();
    if (!lerp || !tweens || lerpVelocity <= 0) {
        root->SetAnchoredPosition({from.x(), y});
        return;
    }
    // The duration follows the distance, which keeps the speed constant: 160 units at a velocity
    // of 800 take 0.2 seconds.
    const double seconds = std::abs(y - from.y()) / lerpVelocity;
    if (manager_) {
        manager_->AddTransition(manager_->GameTime() + seconds);
    }
    // The tween's callbacks check this pointer at each step because the root may be destroyed
    // while the move is running.
    const scene::ScenePtr<scene::SceneObject> target(root);
    auto move = tween::To<double>([target] { return target ? target->AnchoredPosition().y() : 0.0; },
                                  [target](const double& value) {
                                      if (target) {
                                          // Reading x at each step keeps any horizontal change
                                          // made during the move.
                                          target->SetAnchoredPosition({target->AnchoredPosition().x(), value});
                                      }
                                  },
                                  y, tween::Seconds(seconds));
    move->SetEase(QEasingCurve::Linear);
    moving_ = tweens->Play(move);
}

}  // namespace varnholm
