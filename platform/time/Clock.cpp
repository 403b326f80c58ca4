/*
 * Keeps pending timers in a map sorted by due time, then by order of scheduling, so the next one
 * to run is at the front. Each change to the map calls OnTimersChanged, which SystemClock uses to
 * set its one Qt timer. ManualClock instead moves its own time from one due time to the next and
 * runs the timers there.
 */
#include "platform/time/Clock.h"

#include "platform/rx/Guarded.h"

#include <QElapsedTimer>
#include <QTimer>

#include <utility>
#include <vector>

namespace varnholm {

Clock::~Clock() {
    *alive_ = false;
}

rx::Disposable Clock::Schedule(Duration delay, std::function<void()> action) {
    // A negative delay counts as zero. The order number keeps keys unique, so timers due at the
    // same moment run in the order they were scheduled.
    const Key key{Elapsed() + std::max(delay, Duration{0}), nextOrder_++};
    timers_.emplace(key, std::move(action));
    OnTimersChanged();
    // The handle shares the alive flag, so disposing it after the clock is gone does nothing;
    // after the timer has run, the erase finds no entry.
    return rx::Disposable([this, alive = alive_, key] {
        if (*alive && timers_.erase(key) > 0) {
            OnTimersChanged();
        }
    });
}

void Clock::RunDueTimers() {
    const Duration now = Elapsed();
    // Timers scheduled by the actions below get numbers from this limit upward and wait for a
    // later call, even with zero delay.
    const std::uint64_t limit = nextOrder_;
    // An action may destroy the clock; this copy of the flag outlives it and ends the loop.
    const std::shared_ptr<bool> alive = alive_;
    while (*alive && !timers_.empty()) {
        auto first = timers_.begin();
        if (first->first.due > now || first->first.order >= limit) {
            break;
        }
        // Taken out of the map before it runs, so the action can schedule or cancel timers freely.
        const std::function<void()> action = std::move(first->second);
        timers_.erase(first);
        rx::Guarded("Timer", action);
    }
    if (*alive) {
        OnTimersChanged();
    }
}

std::optional<Clock::Duration> Clock::NextDue() const {
    if (timers_.empty()) {
        return std::nullopt;
    }
    return timers_.begin()->first.due;
}

ManualClock::ManualClock(QDateTime start) : start_(std::move(start)) {}

void ManualClock::Advance(Duration step) {
    const Duration target = elapsed_ + step;
    while (true) {
        const std::optional<Duration> due = NextDue();
        if (!due || *due > target) {
            break;
        }
        // With a timer due at 10 that schedules another 10 later, Advance(25) runs them at 10 and
        // 20 and then stops at 25.
        elapsed_ = std::max(elapsed_, *due);
        RunDueTimers();
    }
    elapsed_ = target;
}

void ManualClock::SetUtcNow(const QDateTime& now) {
    // UtcNow adds the elapsed time to start_, so it is subtracted here to make UtcNow return
    // `now`.
    start_ = now.addMSecs(-elapsed_.count());
}

struct SystemClock::Impl {
    QElapsedTimer elapsed;
    QTimer wake;
};

SystemClock::SystemClock() : impl_(std::make_unique<Impl>()) {
    impl_->elapsed.start();
    impl_->wake.setSingleShot(true);
    impl_->wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&impl_->wake, &QTimer::timeout, [this] { RunDueTimers(); });
}

SystemClock::~SystemClock() = default;

Clock::Duration SystemClock::Elapsed() const {
    return Duration(impl_->elapsed.elapsed());
}

void SystemClock::OnTimersChanged() {
    const std::optional<Duration> due = NextDue();
    if (!due) {
        impl_->wake.stop();
        return;
    }
    const auto wait = std::max<std::int64_t>(0, (*due - Elapsed()).count());
    // The wait is capped at a day, which fits an int. A wake before the due time runs nothing and
    // simply sets the timer again.
    impl_->wake.start(static_cast<int>(std::min<std::int64_t>(wait, 24LL * 3600 * 1000)));
}

}  // namespace varnholm
