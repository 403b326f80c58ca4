/*
 * Switches one view between spinning, error and hidden, with each change setting the spinner's
 * frame requests together with the visible parts. Retry taps are passed on through retry_, so
 * screens subscribe to the view and not to its button.
 */
#include "travel/common/LoadingView.h"

#include "platform/scene/FrameInfo.h"
#include "platform/scene/SceneObject.h"

namespace varnholm {

void LoadingView::OnCreated() {
    retryButton_->Clicked().Subscribe(life_, [this](const rx::Unit& unit) { retry_.OnNext(unit); });
}

void LoadingView::ShowProgressAnimation() {
    Object()->SetActive(true);
    loadingPart_->SetActive(true);
    errorPart_->SetActive(false);
    SetSpinning(true);
}

void LoadingView::HideProgressAnimation() {
    SetSpinning(false);
    Object()->SetActive(false);
}

void LoadingView::ShowErrorView() {
    SetSpinning(false);
    Object()->SetActive(true);
    loadingPart_->SetActive(false);
    errorPart_->SetActive(true);
}

bool LoadingView::ShowsError() const {
    // HideProgressAnimation leaves errorPart_ switched on, so the hierarchy check is what makes a
    // hidden view report no error.
    return Object()->IsActiveInHierarchy() && errorPart_->IsSelfActive();
}

void LoadingView::SetSpinning(bool spinning) {
    spinning_ = spinning;
    SetWantsFrames(spinning);
}

void LoadingView::OnFrame(const scene::FrameInfo& frame) {
    if (spinning_) {
        // Scaling by the frame time keeps the speed independent of the frame rate: 0.02 seconds
        // turns it by 6 degrees.
        spinner_->SetLocalRotation(spinner_->LocalRotation() - DegreesPerSecond * frame.deltaSeconds);
    }
}

}  // namespace varnholm
