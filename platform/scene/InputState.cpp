/*
 * Watches the window's events before the window handles them and turns them into state that
 * per-frame code can poll. Back presses are consumed here, while left-button events are only noted
 * and passed on. Both request a frame, so that a sleeping loop wakes to see the change.
 */
#include "platform/scene/InputState.h"

#include "platform/scene/FrameLoop.h"
#include "platform/time/Clock.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>

namespace varnholm::scene {

InputState::InputState(QQuickWindow& window, FrameLoop& frames, const Clock& clock)
    : window_(window), frames_(frames), clock_(clock) {
    window_.installEventFilter(this);
}

InputState::~InputState() {
    window_.removeEventFilter(this);
}

// A press between frames sets backDown_ at once; the next frame sees it and this call clears it. A
// press during frame 5 is moved to backDown_ here, seen by frame 6 and cleared at the end of that
// frame.
void InputState::EndFrame() {
    if (backPending_) {
        // Pressed after this frame's per-frame calls ran: it counts in the next frame.
        backPending_ = false;
        backDown_ = true;
        frames_.RequestFrame();
        return;
    }
    backDown_ = false;
}

void InputState::PressBack() {
    if (frames_.IsRunningFrame()) {
        backPending_ = true;
    } else {
        backDown_ = true;
    }
    frames_.RequestFrame();
    emit backPressed();
}

bool InputState::eventFilter(QObject* watched, QEvent* event) {
    Q_UNUSED(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat is left out, so holding the key presses Back once.
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) && !key->isAutoRepeat()) {
            PressBack();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::BackButton) {
            // Qt sends a window the second press and then the double-click event, so counting both
            // would turn two clicks into three Back presses.
            if (event->type() == QEvent::MouseButtonPress) {
                PressBack();
            }
            return true;
        }
        if (mouse->button() == Qt::LeftButton) {
            held_ = true;
            frames_.RequestFrame();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::BackButton) {
            return true;
        }
        if (mouse->button() == Qt::LeftButton) {
            held_ = false;
            lastRelease_ = clock_.Elapsed();
            frames_.RequestFrame();
        }
        break;
    }
    default: break;
    }
    return false;
}

}  // namespace varnholm::scene
