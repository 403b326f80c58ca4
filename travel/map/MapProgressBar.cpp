/*
 * Runs the loading bar by asking for frames only while the stripe sweeps; stopping or showing an
 * error ends them.
 */
#include "travel/map/MapProgressBar.h"

#include "platform/scene/FrameInfo.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace varnholm {

void MapProgressBar::SetIndeterminate() {
    Object()->SetActive(true);
    stripePicture_->SetColor(QColor(0, 116, 242));
    running_ = true;
    SetWantsFrames(true);
}

void MapProgressBar::Stop() {
    running_ = false;
    SetWantsFrames(false);
    Object()->SetActive(false);
}

void MapProgressBar::SetError() {
    running_ = false;
    SetWantsFrames(false);
    Object()->SetActive(true);
    stripePicture_->SetColor(QColor(200, 40, 40));
    // Undoes the layout left by OnFrame: full anchors with no size delta make the stripe fill the
    // whole bar.
    stripe_->SetAnchors({0, 0}, {1, 1});
    stripe_->SetAnchoredPosition({0, 0});
    stripe_->SetSizeDelta({0, 0});
}

void MapProgressBar::OnFrame(const scene::FrameInfo& frame) {
    if (!running_) {
        return;
    }
    // A third-wide stripe sweeps from left to right and starts again.
    phase_ = std::fmod(phase_ + frame.deltaSeconds / SecondsPerRun, 1.0);
    // The left edge travels four thirds of the width: at width 300, phase 0 gives -100, 0.25 gives
    // 0 and 0.5 gives 100.
    const double width = Object()->Size().x();
    stripe_->SetAnchors({0, 0}, {0, 1});
    stripe_->SetPivot({0, 0.5});
    stripe_->SetSizeDelta({width / 3, 0});
    stripe_->SetAnchoredPosition({(phase_ * 4 / 3 - 1.0 / 3) * width, 0});
}

}  // namespace varnholm
