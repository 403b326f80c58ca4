#pragma once

#include "platform/rx/Disposable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace varnholm {

/// The app's frames: the scene's frame loop calls RunFrame once per frame, a test calls it by hand.
/// Handlers run on the main thread in the order they were added; one added during a frame first
/// runs in the next frame, and one removed during a frame does not run in it any more.
class FrameSource {
public:
    FrameSource() = default;
    FrameSource(const FrameSource&) = delete;
    FrameSource& operator=(const FrameSource&) = delete;
    virtual ~FrameSource();

    /// Calls `action` at every frame until the handle is disposed.
    [[nodiscard]] rx::Disposable EachFrame(std::function<void()> action);

    /// Runs one frame: counts it, then calls every handler.
    void RunFrame();

    /// Frames run so far; the first frame is number 1.
    std::uint64_t FrameCount() const { return frameCount_; }
    bool HasFrameHandlers() const { return !handlers_.empty(); }

protected:
    /// Called whenever handlers come or go: a still screen runs no frames, so the loop keeps
    /// frames coming while anyone waits for them.
    virtual void OnFrameHandlersChanged() {}

private:
    std::map<std::uint64_t, std::shared_ptr<const std::function<void()>>> handlers_;
    std::uint64_t nextId_ = 0;
    std::uint64_t frameCount_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A frame source that only a test drives.
class ManualFrameSource final : public FrameSource {
public:
    /// Runs `count` frames in a row.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrame();
        }
    }
};

}  // namespace varnholm
