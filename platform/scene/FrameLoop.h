#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/FrameInfo.h"

#include <functional>
#include <memory>
#include <vector>

namespace varnholm {
class Clock;
}

namespace varnholm::scene {

/// Runs frames on the injectable clock at the target rate (20 or 60 per second) while anything
/// needs them, and sleeps otherwise: a still screen costs no frames. Main thread only.
class FrameLoop {
public:
    /// `tick` runs one frame; `wantsMore` tells after it whether another frame is needed.
    FrameLoop(Clock& clock, std::function<void(const FrameInfo&)> tick, std::function<bool()> wantsMore);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return framesPerSecond_; }
    /// Milliseconds between frames at the current rate.
    int FrameIntervalMs() const;

    /// Calls `callback` in every frame until the handle is disposed; frames run meanwhile.
    [[nodiscard]] rx::Disposable EveryFrame(std::function<void(const FrameInfo&)> callback);
    /// Calls `callback` at the start of each frame that runs for some other reason, until the handle
    /// is disposed. Unlike EveryFrame it keeps no frames running: a still screen stays still.
    [[nodiscard]] rx::Disposable WatchFrames(std::function<void(const FrameInfo&)> callback);
    /// Wakes the loop so that at least one more frame runs.
    void RequestFrame();
    /// Runs one frame at once, outside the schedule (tests and the journey driver).
    void RunFrame();

    const FrameInfo& Current() const { return current_; }
    bool IsRunningFrame() const { return inFrame_; }
    bool IsScheduled() const { return scheduled_; }
    /// How many frames ran so far.
    std::int64_t FrameCount() const { return current_.frame; }

    /// Runs the per-frame callbacks of EveryFrame; the scene calls it inside its tick.
    void RunFrameCallbacks();
    bool HasFrameCallbacks() const { return !callbacks_->empty(); }

private:
    struct Callback {
        std::uint64_t id;
        std::shared_ptr<std::function<void(const FrameInfo&)>> function;
    };

    using Callbacks = std::shared_ptr<std::vector<Callback>>;

    rx::Disposable Add(const Callbacks& callbacks, std::function<void(const FrameInfo&)> callback);
    void Run(const Callbacks& callbacks, const char* what);
    void Schedule();
    void Tick();

    Clock& clock_;
    std::function<void(const FrameInfo&)> tick_;
    std::function<bool()> wantsMore_;
    int framesPerSecond_ = 20;
    bool scheduled_ = false;
    bool inFrame_ = false;
    bool requestedDuringFrame_ = false;
    bool idleSinceLastFrame_ = true;
    FrameInfo current_;
    rx::Disposable pending_;
    std::uint64_t nextId_ = 0;
    Callbacks callbacks_ = std::make_shared<std::vector<Callback>>();
    Callbacks watchers_ = std::make_shared<std::vector<Callback>>();
};

}  // namespace varnholm::scene
