#pragma once

#include "platform/rx/Disposable.h"
#include "platform/tween/TweenManager.h"
#include "shell/util/ManagerRegistry.h"

#include <memory>

namespace varnholm {

/// The running app's tween player; null outside an app (a control then sets end values at once).
inline std::shared_ptr<tween::TweenManager> RunningTweens() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    return registry ? registry->Find<tween::TweenManager>() : nullptr;
}

/// Plays the animation on the running app's tween player and returns what stops it; outside an
/// app (no frames) the animation ends at once and nothing is returned.
[[nodiscard]] inline rx::Disposable PlayOrFinish(const std::shared_ptr<tween::Tween>& animation) {
    if (const auto tweens = RunningTweens()) {
        return tweens->Play(animation);
    }
    animation->Complete();
    return {};
}

/// Plays the animation as PlayOrFinish does, owned by `owner`.
inline void PlayOrFinish(const std::shared_ptr<tween::Tween>& animation, rx::CompositeDisposable& owner) {
    if (const auto tweens = RunningTweens()) {
        tweens->Play(animation, owner);
    } else {
        animation->Complete();
    }
}

}  // namespace varnholm
