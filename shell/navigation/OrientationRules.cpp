/*
 * Derives the allowed rotations from a screen's orientation flags and the device's physical size,
 * then applies them to the device. For computes the rules without touching the device, and ApplyTo
 * carries them out.
 */
#include "shell/navigation/OrientationRules.h"

#include <algorithm>

namespace varnholm {

OrientationRules OrientationRules::For(SupportedOrientations orientations, QSizeF screenPixels, double dpi) {
    OrientationRules rules;
    const bool portrait = HasFlag(orientations, SupportedOrientations::Portrait);
    rules.allowed.portrait = portrait;
    rules.allowed.portraitUpsideDown = portrait;
    // The shorter side is the same however the device is held, so turning it does not change its
    // class.
    const double shorter = std::min(screenPixels.width(), screenPixels.height());
    // 1600 x 2560 pixels at 320 dpi measure 1600 / 320 = 5 inches. An unknown density of 0 counts
    // as a small device and avoids the division.
    const bool large = dpi > 0 && shorter / dpi > kLargeDeviceInches;
    const bool landscape = HasFlag(orientations, large ? SupportedOrientations::LandscapeOnLargeDevices
                                                       : SupportedOrientations::LandscapeOnSmallDevices);
    rules.allowed.landscapeLeft = landscape;
    rules.allowed.landscapeRight = landscape;
    rules.forcePortrait = !landscape;
    return rules;
}

void OrientationRules::ApplyTo(device::ScreenOrientation& orientation) const {
    orientation.SetAutoRotation(allowed);
    if (forcePortrait) {
        orientation.SetPortrait();
    }
}

}  // namespace varnholm
