#pragma once

namespace varnholm {

/// Keeps 60 frames per second while something moves and 20 otherwise: during a held touch and
/// 0.1 s after it, and until the latest announced end of an animation.
class FrameRateGovernor {
public:
    static constexpr int kFastRate = 60;
    static constexpr int kSlowRate = 20;

    /// Raises the deadline to `finishedTime` (game seconds) when that is later; never lowers it.
    void AddTransition(double finishedTime);

    /// The target rate for a frame at game time `now`.
    int Update(double now, bool touchHeld);

    double Deadline() const { return lastFinished_; }

private:
    double lastFinished_ = 0;
};

/// What the device allows for a screen: rotation is automatic, within these limits.
struct OrientationRules {
    bool portraitAllowed = false;
    bool landscapeAllowed = false;
    /// True when the screen must be turned to portrait because landscape is not allowed.
    bool forcePortrait = false;
};

/// Applies a screen's orientation flags (`SupportedOrientations` as an int) to a device whose
/// shorter side measures `shorterSidePixels` at `dpi`; a device over 3 inches counts as large.
OrientationRules ComputeOrientationRules(int supportedOrientations, double shorterSidePixels, double dpi);

}  // namespace varnholm
