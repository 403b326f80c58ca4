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
    for (scene::Scene* scaler : _canvasScalers) {
        scaler->SetMatchWidthOrHeight(MatchFor(scaler->WindowSize()));
    }
}

}  // namespace varnholm
