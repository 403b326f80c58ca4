#pragma once

namespace varnholm::device {

/// The device's vibration motor.
class Vibration {
public:
    virtual ~Vibration() = default;

    /// One short vibration.
    virtual void Vibrate() = 0;
};

}  // namespace varnholm::device
