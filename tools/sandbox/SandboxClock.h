#pragma once

#include <QDateTime>

#include <chrono>
#include <mutex>

namespace varnholm::sandbox {

/// The sandbox's "now": the system clock by default, or a moment that tests set and step.
/// Safe to read from every server thread.
class SandboxClock {
public:
    /// The current moment in UTC.
    QDateTime Now() const;

    /// Freezes time at `now`; it moves only through Advance or another Set.
    void Set(const QDateTime& now);
    /// Moves the clock forward (or back, with a negative step).
    void Advance(std::chrono::milliseconds step);
    /// Returns to the system clock.
    void FollowSystem();
    /// True while time is frozen by Set.
    bool IsFrozen() const;

private:
    mutable std::mutex mutex_;
    bool frozen_ = false;
    QDateTime frozenAt_;
    qint64 offsetMs_ = 0;
};

}  // namespace varnholm::sandbox
