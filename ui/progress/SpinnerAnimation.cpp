/*
 * Turns a pivot at constant speed by adding the clock time between frames to a phase. Pausing
 * drops the frame subscription but not the phase, so playing again continues from the same angle.
 */
#include "ui/progress/SpinnerAnimation.h"

#include "shell/navigation/ViewManager.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

#include <chrono>
#include <cmath>

namespace varnholm {
namespace {

double Seconds(const Clock& clock) {
    return std::chrono::duration<double>(clock.Elapsed()).count();
}

}  // namespace

SpinnerAnimation::SpinnerAnimation(scene::SceneObject* pivot, double turnSeconds, double holdSeconds)
    : pivot_(pivot), turnSeconds_(turnSeconds > 0 ? turnSeconds : 2.5), holdSeconds_(holdSeconds) {}

void SpinnerAnimation::Play() {
    if (playing_ || !pivot_ || !pivot_->GetScene()) {
        return;
    }
    scene::Scene* scene = pivot_->GetScene();
    playing_ = true;
    // Taking the time afresh keeps the length of a pause out of the phase; otherwise the spinner
    // would jump on resuming.
    lastTime_ = Seconds(scene->GetClock());
    HoldFastFrames(lastTime_);
    frames_ = scene->Frames().EveryFrame([this](const scene::FrameInfo&) { Step(); });
}

void SpinnerAnimation::Pause() {
    playing_ = false;
    frames_.Dispose();
}

void SpinnerAnimation::Step() {
    if (!pivot_ || !pivot_->GetScene()) {
        Pause();
        return;
    }
    const double now = Seconds(pivot_->GetScene()->GetClock());
    phase_ += now - lastTime_;
    lastTime_ = now;
    if (phase_ >= turnSeconds_) {
        // With 2.5 s turns, a phase of 2.6 wraps to 0.1, or -14.4 degrees; fmod also copes with a
        // frame gap of several turns.
        phase_ = std::fmod(phase_, turnSeconds_);
        HoldFastFrames(now);
    }
    pivot_->SetLocalRotation(-360.0 * phase_ / turnSeconds_);
}

void SpinnerAnimation::HoldFastFrames(double now) const {
    if (const auto manager = ViewManager::Instance()) {
        // Reaches holdSeconds_ past a full turn, which leaves a margin for the renewal at the next
        // wrap.
        manager->AddTransition(now + turnSeconds_ + holdSeconds_);
    }
}

}  // namespace varnholm
