/*
 * Decides once per frame whether the content must move, and by how much, while the surroundings'
 * callbacks do the measuring and moving. The remembered field keeps a lift from being computed
 * again each frame, and the moved flag records whether the content was last sent to a raised
 * position.
 */
#include "shell/device/KeyboardLift.h"

#include "shell/util/Debug.h"

namespace varnholm {

void KeyboardLift::OnFrame(const Frame& frame) {
    if (frame.keyboardVisible) {
        const double keyboard = frame.keyboardPixels.value_or(0);
        // Returning before the field is remembered lets a later frame measure it against a tall
        // enough keyboard. A failed height query counts as 0 and waits too.
        if (keyboard < kMinimumKeyboardPixels) {
            Debug::LogWarning(QStringLiteral("KeyboardVisibilityHandler Update: Keyboard is not fully open yet"));
            return;
        }
        if (hasRemembered_ && remembered_.data() == frame.selected) {
            return;
        }
        remembered_ = frame.selected;
        hasRemembered_ = true;
        if (frame.selected && frame.selectedIsApplicableField) {
            MoveToSelection(frame.selected, keyboard);
            return;
        }
        remembered_.clear();
        hasRemembered_ = false;
        if (moved_) {
            moved_ = false;
            surroundings_.moveTo(0);
        }
        return;
    }
    // Already at rest, so the root is not sent to 0 on every frame without a keyboard.
    if (!moved_ && !hasRemembered_) {
        return;
    }
    Reset();
}

void KeyboardLift::Reset() {
    remembered_.clear();
    hasRemembered_ = false;
    moved_ = false;
    surroundings_.moveTo(0);
}

void KeyboardLift::MoveToSelection(QObject* selected, double keyboardPixels) {
    // Measured with the root at rest, so a field focused while the content is lifted for another
    // field gets its own lift.
    const double scale = surroundings_.scaleFactor();
    const double fieldHeight = surroundings_.restingFieldHeight(selected);
    const double keyboard = keyboardPixels / scale;
    if (fieldHeight < 0) {
        Debug::LogWarning(QStringLiteral("KeyboardVisibilityHandler MoveToSelection: Selection is below the screen"));
        moved_ = false;
        surroundings_.moveTo(0);
        return;
    }
    // A 600-pixel keyboard at scale 2 covers 300 units; a field at 200 needs 300 - 200 + 60 = 160.
    // A field at 400 gives -40, so the root stays at 0.
    const double lift = keyboard - fieldHeight + DeviceMargin;
    const double target = lift > 0 ? lift : 0;
    moved_ = target > 0;
    if (target != surroundings_.rootOffset()) {
        surroundings_.moveTo(target);
    }
}

}  // namespace varnholm
