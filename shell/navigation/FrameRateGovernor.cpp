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

OrientationRules ComputeOrientationRules(int supportedOrientations, double shorterSidePixels, double dpi) {
    constexpr int kPortrait = 1;
    constexpr int kLandscapeOnSmallDevices = 2;
    constexpr int kLandscapeOnLargeDevices = 4;
    const bool large = dpi > 0 && shorterSidePixels / dpi > 3.0;
    const int landscapeFlag = large ? kLandscapeOnLargeDevices : kLandscapeOnSmallDevices;
    OrientationRules rules;
    rules.portraitAllowed = (supportedOrientations & kPortrait) != 0;
    rules.landscapeAllowed = (supportedOrientations & landscapeFlag) != 0;
    rules.forcePortrait = !rules.landscapeAllowed;
    return rules;
}

}  // namespace varnholm
