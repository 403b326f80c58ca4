#pragma once

#include "platform/tween/TweenManager.h"
#include "shell/util/ManagerRegistry.h"

#include <memory>

namespace varnholm {

/// The running app's tween player; null outside an app (a control then sets end values at once).
inline std::shared_ptr<tween::TweenManager> RunningTweens() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    return registry ? registry->Find<tween::TweenManager>() : nullptr;
}

}  // namespace varnholm
