/*
 * Tints a button's graphics for its state in three groups: the foreground target, the border
 * target and the rest, each with a colour chosen in one switch. ResetSelectionState goes through
 * the same transition without a fade. The disabled-click area follows the disabled look.
 */
#include "ui/controls/MultiHighlightButton.h"

#include "platform/scene/SceneObject.h"

namespace varnholm {
namespace {

QColor Multiply(const QColor& color, double multiplier) {
    return QColor::fromRgbF(std::min(1.0, color.redF() * multiplier), std::min(1.0, color.greenF() * multiplier),
                            std::min(1.0, color.blueF() * multiplier), std::min(1.0, color.alphaF() * multiplier));
}

}  // namespace

void MultiHighlightButton::ResetSelectionState(bool enabled) {
    DoStateTransition(enabled ? CurrentState() : State::Disabled, true);
}

void MultiHighlightButton::DoStateTransition(State state, bool instant) {
    if (!Object()) {
        return;
    }
    const widgets::ColorBlock& block = Colors();
    QColor others;
    QColor foreground;
    QColor border;
    bool disabledLook = false;
    switch (state) {
    case State::Normal:
    case State::Highlighted:
        others = block.normal;
        foreground = ForegroundNormalColor;
        border = BorderNormalColor;
        break;
    case State::Pressed:
        others = block.pressed;
        foreground = ForegroundPressedColor;
        border = BorderPressedColor;
        break;
    default:
        // Every other state looks disabled, so the button must never keep a selected state.
        others = block.disabled;
        foreground = ForegroundDisabledColor;
        border = BorderDisabledColor;
        disabledLook = true;
        break;
    }
    if (disabledClickArea_ && disabledClickArea_->Object()) {
        // Set on every transition, so leaving the disabled look also switches the area off again.
        disabledClickArea_->Object()->SetActive(disabledLook);
    }
    const double seconds = instant ? 0 : block.fadeDuration;
    for (widgets::Graphic* graphic : Object()->GetComponentsInChildren<widgets::Graphic>()) {
        // The two targets may be among the children; without this skip they would first get the
        // general colour and then a second fade below.
        if (graphic == foregroundTarget_ || graphic == borderTarget_) {
            continue;
        }
        if (disabledClickArea_ && graphic->Object() == disabledClickArea_->Object()) {
            // Compared by owning object, so every graphic on the click area's own object is
            // spared, while graphics on other objects beneath it are not matched.
            continue;
        }
        graphic->CrossFadeColor(Multiply(others, block.colorMultiplier), seconds);
    }
    if (foregroundTarget_) {
        foregroundTarget_->CrossFadeColor(Multiply(foreground, block.colorMultiplier), seconds);
    }
    if (borderTarget_) {
        borderTarget_->CrossFadeColor(Multiply(border, block.colorMultiplier), seconds);
    }
}

}  // namespace varnholm
