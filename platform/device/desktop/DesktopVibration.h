#pragma once

#include "platform/device/Vibration.h"

namespace varnholm::device {

/// A desktop has no motor: it counts the vibrations asked for.
class DesktopVibration final : public Vibration {
public:
    void Vibrate() override { ++count_; }
    int Count() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace varnholm::device
