#include "platform/scene/FrameLoop.h"

#include "platform/rx/Guarded.h"
#include "platform/time/Clock.h"

#include <algorithm>

namespace varnholm::scene {

FrameLoop::FrameLoop(Clock& clock, std::function<void(const FrameInfo&)> tick, std::function<bool()> wantsMore)
    : clock_(clock), tick_(std::move(tick)), wantsMore_(std::move(wantsMore)) {}

FrameLoop::~FrameLoop() {
    pending_.Dispose();
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond) {
    framesPerSecond_ = std::clamp(framesPerSecond, 1, 120);
}

int FrameLoop::FrameIntervalMs() const {
    return std::max(1, (1000 + framesPerSecond_ / 2) / framesPerSecond_);
}

rx::Disposable FrameLoop::EveryFrame(std::function<void(const FrameInfo&)> callback) {
    rx::Disposable handle = Add(callbacks_, std::move(callback));
    RequestFrame();
    return handle;
}

rx::Disposable FrameLoop::WatchFrames(std::function<void(const FrameInfo&)> callback) {
    return Add(watchers_, std::move(callback));
}

rx::Disposable FrameLoop::Add(const Callbacks& callbacks, std::function<void(const FrameInfo&)> callback) {
    const std::uint64_t id = nextId_++;
    callbacks->push_back({id, std::make_shared<std::function<void(const FrameInfo&)>>(std::move(callback))});
    return rx::Disposable([weak = std::weak_ptr(callbacks), id] {
        if (const auto live = weak.lock()) {
            std::erase_if(*live, [id](const Callback& entry) { return entry.id == id; });
        }
    });
}

void FrameLoop::RequestFrame() {
    if (inFrame_) {
        requestedDuringFrame_ = true;
    } else if (!scheduled_) {
        Schedule();
    }
}

void FrameLoop::RunFrame() {
    pending_.Dispose();
    scheduled_ = false;
    Tick();
}

void FrameLoop::RunFrameCallbacks() {
    Run(callbacks_, "Frame callback");
}

void FrameLoop::Run(const Callbacks& callbacks, const char* what) {
    // Over a snapshot, with each callback kept alive: a callback may end itself or others.
    const Callbacks live = callbacks;
    const std::vector<Callback> snapshot = *live;
    for (const Callback& entry : snapshot) {
        const bool stillThere =
            std::any_of(live->begin(), live->end(), [&entry](const Callback& other) { return other.id == entry.id; });
        if (stillThere) {
            rx::Guarded(what, [&entry, this] { (*entry.function)(current_); });
        }
    }
}

void FrameLoop::Schedule() {
    scheduled_ = true;
    pending_ = clock_.Schedule(Clock::Duration(FrameIntervalMs()), [this] {
        scheduled_ = false;
        Tick();
    });
}

void FrameLoop::Tick() {
    if (inFrame_) {
        return;
    }
    const auto now = clock_.Elapsed();
    // After a pause the first frame counts as one interval, so that motion starting then moves at once.
    const double delta =
        idleSinceLastFrame_ ? FrameIntervalMs() / 1000.0 : std::chrono::duration<double>(now - current_.time).count();
    current_ = FrameInfo{current_.frame + 1, now, std::max(0.0, delta)};
    inFrame_ = true;
    requestedDuringFrame_ = false;
    // Each handler of the frame is guarded on its own; this guard keeps the frame loop itself
    // running, since a frame that unwound would never end and no later frame would be drawn.
    Run(watchers_, "Frame watcher");
    rx::Guarded("Frame", [this] { tick_(current_); });
    inFrame_ = false;
    const bool more = requestedDuringFrame_ || wantsMore_() || HasFrameCallbacks();
    idleSinceLastFrame_ = !more;
    if (more && !scheduled_) {
        Schedule();
    }
}

}  // namespace varnholm::scene
