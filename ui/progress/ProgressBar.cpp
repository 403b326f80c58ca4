#include "ui/progress/ProgressBar.h"

#include "platform/rx/DistinctUntilChanged.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

#include <cmath>

namespace varnholm {
namespace {

constexpr double kTintSeconds = 0.3;

/// The tween library's default curve: fast at first, slowing to the end.
double OutQuad(double t) {
    return 1 - (1 - t) * (1 - t);
}

}  // namespace

void ProgressBar::OnCreated() {
    progressRect_->SetAnchoredPosition({-progressRect_->Size().x(), 0});
    (isAnimating_.AsObservable() | rx::DistinctUntilChanged()).Subscribe(life_, [this](const bool& animating) {
        if (animating) {
            progressRect_->SetActive(true);
            Play();
        } else {
            Pause();
            progressRect_->SetActive(false);
        }
    });
}

void ProgressBar::StartIndeterminateProgress() {
    background_->CrossFadeColor(NormalColor, kTintSeconds);
    if (isAnimating_.Value()) {
        // After an error the flag is still set: bring the slide back rather than leave the bar empty.
        progressRect_->SetActive(true);
        Play();
        return;
    }
    isAnimating_.SetValue(true);
}

void ProgressBar::StopIndeterminateProgress() {
    isAnimating_.SetValue(false);
}

void ProgressBar::SetErrorStatus() {
    Pause();
    progressRect_->SetActive(false);
    background_->CrossFadeColor(ErrorColor, kTintSeconds);
}

void ProgressBar::Play() {
    if (!indeterminateProgressTweener_.IsDisposed() || !GetScene()) {
        return;
    }
    Step(0);
    indeterminateProgressTweener_ =
        GetScene()->Frames().EveryFrame([this](const scene::FrameInfo& frame) { Step(frame.deltaSeconds); });
}

void ProgressBar::Pause() {
    indeterminateProgressTweener_.Dispose();
}

void ProgressBar::Step(double seconds) {
    phase_ = std::fmod(phase_ + seconds, AnimationDuration);
    // The bar is measured as it slides: a bar stretched across a screen that is laid out after the
    // bar was built has no width yet when it is created.
    const double width = progressRect_->Size().x();
    const double x = -width + (barRect_->Size().x() + width) * OutQuad(phase_ / AnimationDuration);
    progressRect_->SetAnchoredPosition({x, 0});
}

void ProgressBar::OnDestroying() {
    Pause();
    life_.Dispose();
}

}  // namespace varnholm
