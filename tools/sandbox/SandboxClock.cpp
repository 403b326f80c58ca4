/*
 * Keeps a mutex-guarded clock with two modes: frozen, where Now returns a stored moment, and
 * running, where it returns system UTC plus an offset. Advance moves whichever is in use;
 * FollowSystem ends the freeze and clears the offset.
 */
#include "tools/sandbox/SandboxClock.h"

namespace varnholm::sandbox {

QDateTime SandboxClock::Now() const {
    std::lock_guard lock(mutex_);
    if (frozen_) {
        return frozenAt_;
    }
    return QDateTime::currentDateTimeUtc().addMSecs(offsetMs_);
}

void SandboxClock::Set(const QDateTime& now) {
    std::lock_guard lock(mutex_);
    frozen_ = true;
    frozenAt_ = now.toUTC();
}

void SandboxClock::Advance(std::chrono::milliseconds step) {
    std::lock_guard lock(mutex_);
    if (frozen_) {
        frozenAt_ = frozenAt_.addMSecs(step.count());
    } else {
        offsetMs_ += step.count();
    }
}

void SandboxClock::FollowSystem() {
    std::lock_guard lock(mutex_);
    frozen_ = false;
    offsetMs_ = 0;
}

bool SandboxClock::IsFrozen() const {
    std::lock_guard lock(mutex_);
    return frozen_;
}

}  // namespace varnholm::sandbox
