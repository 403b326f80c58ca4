#pragma once

#include <QObject>

#include <chrono>

class QQuickWindow;

namespace varnholm {
class Clock;
}

namespace varnholm::scene {

class FrameLoop;

/// The desktop stands in for the phone: the left mouse button is the finger, and Escape or the
/// mouse's back button is the Back key. The navigation reads BackKeyDown() in its per-frame call.
class InputState : public QObject {
    Q_OBJECT

public:
    InputState(QQuickWindow& window, FrameLoop& frames, const Clock& clock);
    ~InputState() override;

    /// True during the first frame after Back was pressed.
    bool BackKeyDown() const { return backDown_; }
    /// Whether a finger (the left button) is down now.
    bool IsPointerHeld() const { return held_; }
    /// Clock time when the last finger went up (zero before the first).
    std::chrono::milliseconds LastPointerRelease() const { return lastRelease_; }

    /// Called by the scene at the end of every frame: the Back key counts for one frame only.
    void EndFrame();
    /// Presses Back as if the key were hit (tests and the journey driver).
    void PressBack();

signals:
    void backPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickWindow& window_;
    FrameLoop& frames_;
    const Clock& clock_;
    bool backPending_ = false;
    bool backDown_ = false;
    bool held_ = false;
    std::chrono::milliseconds lastRelease_{0};
};

}  // namespace varnholm::scene
