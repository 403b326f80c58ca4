/*
 * Reduces touches and animations to one deadline and compares each frame's time with it, the
 * deadline itself already counting as slow.
 */
#include "shell/navigation/FrameRateGovernor.h"

#include <algorithm>

namespace varnholm {

void FrameRateGovernor::AddTransition(double finishedTime) {
    lastFinished_ = std::max(lastFinished_, finishedTime);
}

int FrameRateGovernor::Update(double now, bool touchHeld) {
    if (touchHeld) {
        AddTransition(now + 0.1);
    }
    return now < lastFinished_ ? kFastRate : kSlowRate;
}

}  // namespace varnholm
