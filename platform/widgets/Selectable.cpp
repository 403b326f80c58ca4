/*
 * Works out which state a control is in and hands it to DoStateTransition, which fades or snaps
 * the target graphic to that state's colour. Presses, selection changes and setters lead to
 * Refresh, which skips a state already shown unless told to be instant. Code that changes a look
 * without changing the state therefore clears shownState_ first.
 */
#include "platform/widgets/Selectable.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Selection.h"
#include "platform/widgets/Graphic.h"

namespace varnholm::widgets {

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ != interactable) {
        interactable_ = interactable;
        if (!interactable) {
            // Drops a press in progress, so that enabling the control again does not bring it back
            // as Pressed.
            pressed_ = false;
        }
        Refresh(false);
    }
}

bool Selectable::IsInteractable() const {
    return interactable_ && Object() && scene::CanvasGroup::AllowsInteraction(*Object());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_ = graphic;
    shownState_.reset();
    Refresh(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    if (colors_ != colors) {
        colors_ = colors;
        // The state is the same as before, so without this Refresh would return early and the new
        // colours would not appear.
        shownState_.reset();
        Refresh(false);
    }
}

void Selectable::SetNormalColor(const QColor& color) {
    ColorBlock block = colors_;
    block.normal = color;
    SetColors(block);
}

void Selectable::SetPressedColor(const QColor& color) {
    ColorBlock block = colors_;
    block.pressed = color;
    SetColors(block);
}

void Selectable::SetDisabledColor(const QColor& color) {
    ColorBlock block = colors_;
    block.disabled = color;
    SetColors(block);
}

void Selectable::SetFadeDuration(double seconds) {
    ColorBlock block = colors_;
    block.fadeDuration = seconds;
    SetColors(block);
}

// The first match wins: Disabled hides a press, and Pressed hides selection. Selected is reported
// only by controls whose SelectsOnPress is true.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) {
        return State::Disabled;
    }
    if (pressed_) {
        return State::Pressed;
    }
    const scene::Scene* scene = GetScene();
    if (scene && SelectsOnPress() && scene->GetSelection().Current() == Object()) {
        return State::Selected;
    }
    return State::Normal;
}

void Selectable::ApplyStateInstantly() {
    shownState_.reset();
    Refresh(true);
}

void Selectable::OnPointerDown(const scene::PointerEvent& event) {
    Q_UNUSED(event);
    if (!IsInteractable()) {
        return;
    }
    // Set before selecting, so that a refresh from OnSelect already finds Pressed and not
    // Selected.
    pressed_ = true;
    if (scene::Scene* scene = GetScene(); scene && SelectsOnPress()) {
        scene->GetSelection().Select(Object());
    }
    Refresh(false);
}

void Selectable::OnPointerUp(const scene::PointerEvent& event) {
    Q_UNUSED(event);
    // Cleared without asking IsInteractable, since a canvas group may have blocked the control
    // while the finger was down.
    pressed_ = false;
    Refresh(false);
}

void Selectable::Refresh(bool instant) {
    // Nothing is recorded while hidden; OnShown refreshes instantly and catches up.
    if (!IsShown()) {
        return;
    }
    const State state = CurrentState();
    if (shownState_ == state && !instant) {
        return;
    }
    shownState_ = state;
    DoStateTransition(state, instant);
    emit stateChanged();
}

void Selectable::DoStateTransition(State state, bool instant) {
    Graphic* target = target_.get();
    if (!target) {
        return;
    }
    QColor color = colors_.normal;
    switch (state) {
    case State::Normal: color = colors_.normal; break;
    case State::Highlighted: color = colors_.highlighted; break;
    case State::Pressed: color = colors_.pressed; break;
    case State::Selected: color = colors_.selected; break;
    case State::Disabled: color = colors_.disabled; break;
    }
    const double m = colors_.colorMultiplier;
    // The multiplier scales alpha too, and each channel stops at 1: with 2, a channel of 0.4
    // becomes 0.8 and one of 0.6 becomes 1.
    color = QColor::fromRgbF(std::min(1.0, color.redF() * m), std::min(1.0, color.greenF() * m),
                             std::min(1.0, color.blueF() * m), std::min(1.0, color.alphaF() * m));
    target->CrossFadeColor(color, instant ? 0 : colors_.fadeDuration);
}

}  // namespace varnholm::widgets
