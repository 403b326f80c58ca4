#pragma once

#include <chrono>
#include <cstdint>

namespace varnholm::scene {

/// What a per-frame call learns about its frame.
struct FrameInfo {
    std::int64_t frame = 0;
    /// Clock time at the start of the frame.
    std::chrono::milliseconds time{0};
    /// Seconds since the previous frame; one interval for the first frame after the loop slept.
    double deltaSeconds = 0;
};

}  // namespace varnholm::scene
