#pragma once

#include "platform/rx/Disposable.h"

#include <QDateTime>
#include <QTimeZone>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace varnholm {

/// The one source of time for timers, tweens, frames and "now". The app runs on SystemClock;
/// tests use ManualClock and step it by hand. Every call and callback is on the main thread.
class Clock {
public:
    using Duration = std::chrono::milliseconds;

    virtual ~Clock();

    /// Monotonic time since the clock started.
    virtual Duration Elapsed() const = 0;
    /// The device's idea of the current moment in UTC.
    virtual QDateTime UtcNow() const = 0;

    /// Runs `action` once after `delay`; disposing the handle cancels it.
    [[nodiscard]] rx::Disposable Schedule(Duration delay, std::function<void()> action);

    /// Runs every timer that is due; what a due timer schedules runs in a later call.
    void RunDueTimers();

protected:
    /// When the earliest timer falls due, or nothing when none is waiting.
    std::optional<Duration> NextDue() const;
    /// Called whenever the earliest due time may have changed.
    virtual void OnTimersChanged() {}

private:
    struct Key {
        Duration due;
        std::uint64_t order;
        auto operator<=>(const Key&) const = default;
    };
    std::map<Key, std::function<void()>> timers_;
    std::uint64_t nextOrder_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A clock that tests move forward by hand; time stands still between steps.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 6, 15), QTime(9, 0), QTimeZone::utc()));

    Duration Elapsed() const override { return elapsed_; }
    QDateTime UtcNow() const override { return start_.addMSecs(elapsed_.count()); }

    /// Moves time forward in steps, running each timer at its own due time.
    void Advance(Duration step);
    void SetUtcNow(const QDateTime& now);

private:
    QDateTime start_;
    Duration elapsed_{0};
};

/// The real clock: a single Qt timer wakes the main thread at the next due time.
class SystemClock final : public Clock {
public:
    SystemClock();
    ~SystemClock() override;

    Duration Elapsed() const override;
    QDateTime UtcNow() const override { return QDateTime::currentDateTimeUtc(); }

protected:
    void OnTimersChanged() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace varnholm
