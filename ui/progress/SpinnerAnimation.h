#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/SceneObject.h"

#include <QPointer>

namespace varnholm {

/// Turns a rectangle clockwise, a whole turn every `turnSeconds` at an even speed, endlessly. At
/// the start and at the end of every turn it keeps the fast frame rate for the next turn plus
/// `holdSeconds`, so a turning spinner never drops to the idle rate.
class SpinnerAnimation {
public:
    SpinnerAnimation(scene::SceneObject* pivot, double turnSeconds, double holdSeconds);
    SpinnerAnimation(const SpinnerAnimation&) = delete;
    SpinnerAnimation& operator=(const SpinnerAnimation&) = delete;
    ~SpinnerAnimation() { Pause(); }

    /// Plays from where it was paused (or from the start).
    void Play();
    /// Stops in place; `Play` resumes.
    void Pause();
    bool IsPlaying() const { return playing_; }
    /// Seconds into the current turn.
    double Phase() const { return phase_; }
    void SetTurnSeconds(double seconds) { turnSeconds_ = seconds > 0 ? seconds : turnSeconds_; }

private:
    void Step();
    void HoldFastFrames(double now) const;

    QPointer<scene::SceneObject> pivot_;
    double turnSeconds_;
    double holdSeconds_;
    double phase_ = 0;
    double lastTime_ = 0;
    bool playing_ = false;
    rx::Disposable frames_;
};

}  // namespace varnholm
