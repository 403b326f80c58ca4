#pragma once

#include "platform/rx/Observable.h"
#include "platform/time/FrameSource.h"

#include <cstdint>
#include <memory>

namespace varnholm::rx {

/// Emits the frame number at every frame of `frames`; only disposal stops it.
inline Observable<std::uint64_t> EveryFrame(FrameSource& frames) {
    return Observable<std::uint64_t>::Create([&frames](Emitter<std::uint64_t> out) {
        return frames.EachFrame([&frames, out] { out.OnNext(frames.FrameCount()); });
    });
}

/// Emits the frame number once, at the `count`-th frame after subscribing, then ends; a count of
/// zero still waits for the next frame.
inline Observable<std::uint64_t> AfterFrames(FrameSource& frames, std::uint64_t count) {
    return Observable<std::uint64_t>::Create([&frames, count](Emitter<std::uint64_t> out) {
        auto remaining = std::make_shared<std::uint64_t>(count == 0 ? 1 : count);
        return frames.EachFrame([&frames, out, remaining] {
            if (--*remaining == 0) {
                out.OnNext(frames.FrameCount());
                out.OnCompleted();
            }
        });
    });
}

/// Emits once at the next frame, then ends.
inline Observable<std::uint64_t> NextFrame(FrameSource& frames) {
    return AfterFrames(frames, 1);
}

}  // namespace varnholm::rx
