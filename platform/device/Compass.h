#pragma once

namespace varnholm::device {

/// The device's compass. Main thread only.
class Compass {
public:
    virtual ~Compass() = default;

    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
    /// Degrees clockwise from true north, 0 to 360; meaningful only while enabled.
    virtual double TrueHeading() const = 0;
};

}  // namespace varnholm::device
