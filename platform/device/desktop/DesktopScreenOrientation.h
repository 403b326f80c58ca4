#pragma once

#include "platform/device/ScreenOrientation.h"

namespace varnholm::device {

/// A desktop window does not turn: the rules last asked for are kept for inspection.
class DesktopScreenOrientation final : public ScreenOrientation {
public:
    void SetAutoRotation(const Rotations& allowed) override {
        allowed_ = allowed;
        autoRotating_ = true;
        ++rulesApplied_;
    }
    void SetPortrait() override { portraitForced_ = true; }

    const Rotations& Allowed() const { return allowed_; }
    bool AutoRotating() const { return autoRotating_; }
    /// How many times rotation rules were applied.
    int RulesApplied() const { return rulesApplied_; }
    /// Whether the app was last turned upright by force.
    bool PortraitForced() const { return portraitForced_; }
    void ClearPortraitForced() { portraitForced_ = false; }

private:
    Rotations allowed_;
    bool autoRotating_ = false;
    bool portraitForced_ = false;
    int rulesApplied_ = 0;
};

}  // namespace varnholm::device
