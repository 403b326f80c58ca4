#pragma once

#include "platform/rx/Disposable.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <vector>

namespace varnholm {
class Clock;
class FrameSource;
}  // namespace varnholm

namespace varnholm::tween {

namespace detail {

/// The running tweens; tweens hold it weakly so that either may end first.
struct ManagerCore {
    ManagerCore(Clock& clock, FrameSource& frames) : clock(clock), frames(frames) {}

    void Add(const std::shared_ptr<Tween>& tween);
    void Remove(const Tween* tween);
    void Step();

    Clock& clock;
    FrameSource& frames;
    std::vector<std::shared_ptr<Tween>> running;
    rx::Disposable frameHandler;
};

}  // namespace detail

/// Plays tweens: each frame it moves every running tween by the clock's time since its last step.
/// It asks for frames only while a tween runs. Owned by the app; main thread only.
class TweenManager {
public:
    TweenManager(Clock& clock, FrameSource& frames);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    /// Starts `tween`; its first step comes with the next frame. Disposing the handle kills it.
    [[nodiscard]] rx::Disposable Play(const std::shared_ptr<Tween>& tween);
    /// Starts `tween` for as long as `owner` lives.
    void Play(const std::shared_ptr<Tween>& tween, rx::CompositeDisposable& owner);

    std::size_t RunningCount() const { return core_->running.size(); }

private:
    std::shared_ptr<detail::ManagerCore> core_;
};

}  // namespace varnholm::tween
