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

}  // namespace varnholm
