#pragma once

#include "platform/device/ScreenOrientation.h"
#include "shell/screens/IPresenter.h"

#include <QSizeF>

namespace varnholm {

/// The rotations a screen allows on this device. A device counts as large when the shorter side
/// of its screen exceeds 3 inches; each screen says whether landscape is allowed on small devices,
/// on large ones, or both.
struct OrientationRules {
    device::ScreenOrientation::Rotations allowed;
    /// No landscape allowed here: the app turns upright at once.
    bool forcePortrait = false;

    static constexpr double kLargeDeviceInches = 3;

    /// `dpi` 0 (unknown) counts the device as small.
    static OrientationRules For(SupportedOrientations orientations, QSizeF screenPixels, double dpi);
    /// Applies the rules to the device.
    void ApplyTo(device::ScreenOrientation& orientation) const;
};

}  // namespace varnholm
