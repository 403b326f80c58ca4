#pragma once

namespace varnholm {

/// What a running transition publishes: its progress from 0 to 1 and the game time at which it ends.
/// Setting the finish time raises the fast-frame-rate deadline, so that the transition runs at 60
/// frames per second until it ends.
class TransitionArgs {
public:
    double progress = 0;

    double finishedTime() const { return finishedTime_; }
    void SetFinishedTime(double time);

private:
    double finishedTime_ = 0;
};

}  // namespace varnholm
