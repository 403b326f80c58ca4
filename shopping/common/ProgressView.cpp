/*
 * Switches one object between a spinning state and an error state by activating its parts. The
 * spinning_ flag guards against starting twice and gates the rotation in OnFrame; frames are
 * requested when the spinner starts and released when it stops. Retry taps are passed on through
 * retry_, which leaves the reload to the subscriber.
 */
#include "shopping/common/ProgressView.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextElement.h"
#include "ui/styles/ColorDefinitions.h"

namespace varnholm::shopping {

namespace {
constexpr double kDegreesPerSecond = 300;
}

void ProgressView::OnCreated() {
    if (retryButton_) {
        retryButton_->Clicked().Subscribe(life_, [this](const rx::Unit& unit) { retry_.OnNext(unit); });
    }
}

void ProgressView::Init(Size size, ColorName color, const QString& progressTextKey, const QString& errorTextKey,
                        const QString& retryButtonTextKey) {
    const double scale = size == Size::BIG ? 1.0 : 0.6;
    if (spinner_) {
        spinner_->SetLocalScale({scale, scale});
    }
    const QColor shade = ColorDefinitions::Instance().GetColor(color);
    // Only the progress and error texts take the colour; the retry text keeps its own.
    for (LocalizedTextLabel* label : {progressText_, errorText_}) {
        if (label) {
            if (auto* text = label->GetComponent<widgets::TextElement>()) {
                text->SetColor(shade);
            }
        }
    }
    SetKey(progressText_, progressTextKey);
    SetKey(errorText_, errorTextKey);
    SetKey(retryText_, retryButtonTextKey);
}

void ProgressView::SetKey(LocalizedTextLabel* label, const QString& key) {
    if (!label) {
        return;
    }
    label->SetLocalizedKey(key);
    label->Object()->SetActive(!key.isEmpty());
}

void ProgressView::ShowProgressAnimation() {
    Object()->SetActive(true);
    HideErrorView();
    // The object is shown and the error hidden before this test, so a repeated call still does
    // both without restarting the spinner.
    if (spinning_) {
        return;
    }
    spinning_ = true;
    if (spinner_) {
        spinner_->SetActive(true);
    }
    if (progressText_) {
        // HideProgressAnimation switches this text off, so it has to come back here, unless its
        // key is empty.
        progressText_->Object()->SetActive(!progressText_->LocalizedKey().isEmpty());
    }
    SetWantsFrames(true);
}

void ProgressView::HideProgressAnimation() {
    spinning_ = false;
    SetWantsFrames(false);
    if (spinner_) {
        spinner_->SetActive(false);
    }
    if (progressText_) {
        progressText_->Object()->SetActive(false);
    }
}

void ProgressView::ShowErrorView() {
    Object()->SetActive(true);
    // Hide would not do here, since it also deactivates the object that was just shown.
    HideProgressAnimation();
    if (errorPart_) {
        errorPart_->SetActive(true);
    }
}

void ProgressView::HideErrorView() {
    if (errorPart_) {
        errorPart_->SetActive(false);
    }
}

void ProgressView::Hide() {
    HideProgressAnimation();
    HideErrorView();
    Object()->SetActive(false);
}

bool ProgressView::ShowsError() const {
    // The error part's own flag can stay set while the view or a parent is inactive, so the
    // hierarchy is tested too.
    return Object()->IsActiveInHierarchy() && errorPart_ && errorPart_->IsSelfActive();
}

void ProgressView::OnFrame(const scene::FrameInfo& frame) {
    if (spinner_ && spinning_) {
        // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.02
        // s turns the spinner by 300 * 0.02 = 6 degrees.
        spinner_->SetLocalRotation(spinner_->LocalRotation() - kDegreesPerSecond * frame.deltaSeconds);
    }
}

}  // namespace varnholm::shopping
