#include "shell/device/CanvasScalerSettings.h"

#include "platform/scene/Scene.h"

namespace varnholm {

double CanvasScalerSettings::MatchFor(QSizeF screen) {
    constexpr double kReferenceWidth = 375;
    constexpr double kReferenceHeight = 667;
    return screen.width() * kReferenceHeight < screen.height() * kReferenceWidth ? 0.0 : 1.0;
}

void CanvasScalerSettings::OnCreated() {
    if (_canvasScalers.empty() && GetScene()) {
        _canvasScalers.push_back(GetScene());
    }
    ApplyMatch();
}

void CanvasScalerSettings::OnResized() {
    // A window that changes shape (a rotation, a split screen, a resized desktop window) keeps
    // its layout whole: a screen that became narrower than the reference now scales by width.
    ApplyMatch();
}

void CanvasScalerSettings::ApplyMatch() {
    for (scene::Scene* scaler : _canvasScalers) {
        const double match = MatchFor(scaler->WindowSize());
        // Setting it scales the canvas, which resizes this object again; only a change goes on.
        if (scaler->MatchWidthOrHeight() != match) {
            scaler->SetMatchWidthOrHeight(match);
        }
    }
}

}  // namespace varnholm
