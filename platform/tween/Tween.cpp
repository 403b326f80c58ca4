#include "platform/tween/Tween.h"

#include "platform/rx/Guarded.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace varnholm::tween {
namespace {

void Run(const std::function<void()>& stored) {
    // The action may replace itself or end the tween: call a copy.
    if (stored) {
        const std::function<void()> action = stored;
        rx::Guarded("Tween callback", action);
    }
}

}  // namespace

Tween::~Tween() = default;

Tween& Tween::SetEase(QEasingCurve curve) {
    ease_ = std::move(curve);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? kInfinite : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::OnPlay(std::function<void()> action) {
    onPlay_ = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    onUpdate_ = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    onComplete_ = std::move(action);
    return *this;
}

Seconds Tween::Duration(bool includeLoops) const {
    if (!includeLoops) {
        return LoopDuration();
    }
    if (loops_ == kInfinite) {
        return Seconds(std::numeric_limits<double>::infinity());
    }
    return LoopDuration() * loops_;
}

Seconds Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) {
        return position_;
    }
    const Seconds loop = LoopDuration();
    return loop.count() <= 0 ? Seconds(0) : position_ - loop * LoopIndex(position_);
}

double Tween::ElapsedPercentage(bool includeLoops) const {
    const Seconds total = includeLoops ? Duration(true) : LoopDuration();
    if (total.count() <= 0) {
        return complete_ ? 1.0 : 0.0;
    }
    if (std::isinf(total.count())) {
        return 0.0;
    }
    return std::clamp(Elapsed(includeLoops) / total, 0.0, 1.0);
}

int Tween::CompletedLoops() const {
    const Seconds loop = LoopDuration();
    if (loop.count() <= 0) {
        return complete_ ? 1 : 0;
    }
    return static_cast<int>(std::floor(position_ / loop));
}

int Tween::LoopIndex(Seconds position) const {
    const Seconds loop = LoopDuration();
    if (loop.count() <= 0 || position.count() <= 0) {
        return 0;
    }
    // A loop owns its own end: at exactly two loops' time the second loop has ended, rather than
    // the third begun. The very end of the last loop stays with it as well.
    int index = static_cast<int>(std::ceil(position / loop)) - 1;
    if (loops_ != kInfinite) {
        index = std::min(index, loops_ - 1);
    }
    return std::max(index, 0);
}

Seconds Tween::Eased(Seconds local, int loop) const {
    const Seconds length = LoopDuration();
    if (length.count() <= 0) {
        return Seconds(0);
    }
    double progress = std::clamp(local / length, 0.0, 1.0);
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) {
        progress = 1.0 - progress;
    }
    return length * ease_.valueForProgress(progress);
}

void Tween::Goto(Seconds position) {
    if (killed_) {
        return;
    }
    const Seconds loop = LoopDuration();
    const Seconds end = loop.count() <= 0 ? Seconds(0) : Duration(true);
    position = std::clamp(position, Seconds(0), end);
    const bool wasStarted = started_;
    if (!started_) {
        started_ = true;
        Begin();
    }
    const Seconds from = position_;
    position_ = position;
    const int first = LoopIndex(from);
    const int last = LoopIndex(position);
    if (position < from || first == last) {
        Advance(Eased(from - loop * first, first), Eased(position - loop * last, last), false);
    } else {
        // Walk through every loop crossed, so that a sequence runs the callbacks of each.
        for (int index = first; index <= last && !killed_; ++index) {
            const Seconds a = index == first ? from - loop * index : Seconds(0);
            const Seconds b = index == last ? position - loop * index : loop;
            Advance(Eased(a, index), Eased(b, index), index != first && loopType_ == LoopType::Restart);
        }
    }
    Run(onUpdate_);
    if (inSequence_ && position >= end && (from < end || !wasStarted)) {
        Run(onComplete_);
    }
}

void Tween::Pause() {
    if (!playing_) {
        return;
    }
    playing_ = false;
    if (const auto manager = manager_.lock()) {
        manager->Remove(this);
    }
}

void Tween::Play() {
    const auto manager = manager_.lock();
    const std::shared_ptr<Tween> self = weak_from_this().lock();
    if (playing_ || !IsActive() || !manager || !self) {
        return;
    }
    manager->Add(self);
}

void Tween::Complete() {
    if (!IsActive()) {
        return;
    }
    const std::shared_ptr<Tween> self = weak_from_this().lock();
    Seconds end = Duration(true);
    if (std::isinf(end.count())) {
        end = LoopDuration() * (LoopIndex(position_) + 1);
    }
    Goto(end);
    // Inside a sequence, reaching the end has already run the completion.
    if (IsActive() && !inSequence_) {
        Finish();
    }
}

void Tween::Kill() {
    if (!IsActive()) {
        return;
    }
    // Leaving the manager may drop the last owner of this tween.
    const std::shared_ptr<Tween> self = weak_from_this().lock();
    killed_ = true;
    Detach();
    Release();
}

void Tween::Finish() {
    complete_ = true;
    Detach();
    const std::shared_ptr<Tween> self = weak_from_this().lock();
    Run(onComplete_);
    Release();
}

void Tween::Release() {
    onPlay_ = nullptr;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
    ReleaseTargets();
}

void Tween::Detach() {
    playing_ = false;
    if (const auto manager = manager_.lock()) {
        manager->Remove(this);
    }
}

}  // namespace varnholm::tween
