#include "platform/tween/TweenManager.h"

#include "platform/time/Clock.h"
#include "platform/time/FrameSource.h"

#include <algorithm>

namespace varnholm::tween {
namespace detail {

void ManagerCore::Add(const std::shared_ptr<Tween>& tween) {
    tween->playing_ = true;
    tween->lastTick_ = clock.Elapsed();
    if (std::find(running.begin(), running.end(), tween) == running.end()) {
        running.push_back(tween);
    }
    if (running.size() == 1) {
        frameHandler = frames.EachFrame([this] { Step(); });
    }
    if (tween->onPlay_) {
        const std::function<void()> onPlay = tween->onPlay_;
        onPlay();
    }
}

void ManagerCore::Remove(const Tween* tween) {
    std::erase_if(running, [tween](const std::shared_ptr<Tween>& t) { return t.get() == tween; });
    if (running.empty()) {
        frameHandler.Dispose();
    }
}

void ManagerCore::Step() {
    const auto now = clock.Elapsed();
    // A step may complete, kill or start tweens, or end this manager: walk a copy.
    const std::vector<std::shared_ptr<Tween>> snapshot = running;
    for (const std::shared_ptr<Tween>& tween : snapshot) {
        if (!tween->playing_ || !tween->IsActive()) {
            continue;
        }
        const Seconds step = now - tween->lastTick_;
        tween->lastTick_ = now;
        tween->Goto(tween->position_ + step);
        if (tween->IsActive() && tween->position_ >= tween->Duration(true)) {
            tween->Finish();
        }
    }
}

}  // namespace detail

TweenManager::TweenManager(Clock& clock, FrameSource& frames)
    : core_(std::make_shared<detail::ManagerCore>(clock, frames)) {}

TweenManager::~TweenManager() {
    // Tweens still running when the app ends stop without completing.
    const auto running = core_->running;
    core_->frameHandler.Dispose();
    for (const auto& tween : running) {
        tween->Kill();
    }
}

rx::Disposable TweenManager::Play(const std::shared_ptr<Tween>& tween) {
    if (!tween || !tween->IsActive() || tween->inSequence_) {
        return {};
    }
    tween->manager_ = core_;
    core_->Add(tween);
    return rx::Disposable([weak = std::weak_ptr(tween)] {
        if (const auto alive = weak.lock()) {
            alive->Kill();
        }
    });
}

void TweenManager::Play(const std::shared_ptr<Tween>& tween, rx::CompositeDisposable& owner) {
    owner.Add(Play(tween));
}

}  // namespace varnholm::tween
