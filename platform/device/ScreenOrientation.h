#pragma once

namespace varnholm::device {

/// Which ways the phone may turn the app. Main thread only.
class ScreenOrientation {
public:
    struct Rotations {
        bool portrait = true;
        bool portraitUpsideDown = true;
        bool landscapeLeft = true;
        bool landscapeRight = true;
    };

    virtual ~ScreenOrientation() = default;

    /// Lets the app follow the device's rotation, to the allowed directions only.
    virtual void SetAutoRotation(const Rotations& allowed) = 0;
    /// Turns the app upright now.
    virtual void SetPortrait() = 0;
};

}  // namespace varnholm::device
