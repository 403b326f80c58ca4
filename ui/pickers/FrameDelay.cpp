/*
 * Counts frames with a subscription that ends itself, then runs the action.
 */
#include "ui/pickers/FrameDelay.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

#include <memory>

namespace varnholm {

rx::Disposable AfterFrames(scene::Scene& scene, int frames, std::function<void()> action) {
    // Shared because the callback must dispose a subscription that exists only once EveryFrame has
    // returned.
    auto subscription = std::make_shared<rx::Disposable>();
    *subscription = scene.Frames().EveryFrame(
        [subscription, remaining = frames, action = std::move(action)](const scene::FrameInfo&) mutable {
            // With 2 frames, the first call leaves 1 and returns, and the second reaches 0 and
            // runs.
            if (--remaining > 0) {
                return;
            }
            // Disposing may destroy this lambda and its captures, so the action runs from a local
            // copy.
            const auto run = action;
            subscription->Dispose();
            run();
        });
    return rx::Disposable([subscription] { subscription->Dispose(); });
}

}  // namespace varnholm
