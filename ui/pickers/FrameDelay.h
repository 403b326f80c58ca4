#pragma once

#include "platform/rx/Disposable.h"

#include <functional>

namespace varnholm::scene {
class Scene;
}

namespace varnholm {

/// Runs `action` once, `frames` frames from now; disposing the handle first cancels it. Wheels
/// wait so for their cells to be laid out before they move.
rx::Disposable AfterFrames(scene::Scene& scene, int frames, std::function<void()> action);

}  // namespace varnholm
