/*
 * Keeps the injected failures and the requests now on hold, both guarded by one mutex. Take hands
 * out the first matching injection and counts its use, while Hold parks a server thread until
 * Release, Shutdown or the time limit frees it. Add and Release strip a leading "/", but Take and
 * Hold do not, so their callers must pass paths without it.
 */
#include "tools/sandbox/FaultPlan.h"

namespace varnholm::sandbox {

// A held request never outlives this, so a forgotten Release cannot hang a test run.
constexpr std::chrono::seconds kLongestHold{120};

// The pattern "a/b*" matches "a/b" and "a/b/7", and "*" alone matches every path. Without a star
// the whole path must be equal.
bool FaultPlan::Matches(const Injection& injection, const std::string& method, const std::string& path) {
    if (!injection.method.empty() && injection.method != method) {
        return false;
    }
    const std::string& pattern = injection.path;
    if (!pattern.empty() && pattern.back() == '*') {
        return path.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    }
    return pattern == path;
}

void FaultPlan::Add(Injection injection) {
    std::lock_guard lock(mutex_);
    if (!injection.path.empty() && injection.path.front() == '/') {
        injection.path.erase(0, 1);
    }
    injections_.push_back(std::move(injection));
}

void FaultPlan::Clear() {
    std::lock_guard lock(mutex_);
    injections_.clear();
}

std::optional<Injection> FaultPlan::Take(const std::string& method, const std::string& path) {
    std::lock_guard lock(mutex_);
    for (auto it = injections_.begin(); it != injections_.end(); ++it) {
        if (!Matches(*it, method, path)) {
            continue;
        }
        // Copied before the erase below, which would destroy it. Only a positive count runs down;
        // others never expire.
        Injection found = *it;
        if (it->times > 0 && --it->times == 0) {
            injections_.erase(it);
        }
        return found;
    }
    return std::nullopt;
}

void FaultPlan::Hold(const std::string& path) {
    std::unique_lock lock(mutex_);
    if (shutdown_) {
        return;
    }
    // A std::list keeps this iterator valid while other threads add and remove their own entries
    // during the wait.
    const auto entry = held_.insert(held_.end(), Held{path});
    released_.notify_all();
    released_.wait_for(lock, kLongestHold, [&] { return shutdown_ || entry->released; });
    held_.erase(entry);
}

void FaultPlan::Release(const std::string& path) {
    std::lock_guard lock(mutex_);
    const std::string key = !path.empty() && path.front() == '/' ? path.substr(1) : path;
    for (Held& entry : held_) {
        if (key == "*" || entry.path == key) {
            entry.released = true;
        }
    }
    released_.notify_all();
}

int FaultPlan::HeldCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(held_.size());
}

void FaultPlan::Shutdown() {
    std::lock_guard lock(mutex_);
    shutdown_ = true;
    released_.notify_all();
}

}  // namespace varnholm::sandbox
