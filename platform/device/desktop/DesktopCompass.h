#pragma once

#include "platform/device/Compass.h"

#include <cmath>

namespace varnholm::device {

/// A desktop has no compass: it points where it is told, north by default.
class DesktopCompass final : public Compass {
public:
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool IsEnabled() const override { return enabled_; }
    double TrueHeading() const override { return heading_; }

    void SetHeading(double degrees) { heading_ = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0); }

private:
    bool enabled_ = false;
    double heading_ = 0;
};

}  // namespace varnholm::device
