/*
 * Tracks which registry is current and tears its managers down in reverse order of creation.
 */
#include "shell/util/ManagerRegistry.h"

#include <atomic>

namespace varnholm {
namespace {

std::atomic<ManagerRegistry*> current{nullptr};

}  // namespace

ManagerRegistry::ManagerRegistry(const Clock& clock) : clock_(clock), previous_(current.exchange(this)) {}

ManagerRegistry::~ManagerRegistry() {
    Shutdown();
    ManagerRegistry* self = this;
    // Hands back to the previous registry only if this one is still current, so a newer one is not
    // displaced.
    current.compare_exchange_strong(self, previous_);
}

ManagerRegistry* ManagerRegistry::Current() {
    return current.load();
}

void ManagerRegistry::Shutdown() {
    std::vector<std::shared_ptr<void>> doomed;
    {
        const std::lock_guard lock(mutex_);
        // Set before any manager is released, so a destructor's look-up can't create a new one.
        shuttingDown_ = true;
        for (auto type = order_.rbegin(); type != order_.rend(); ++type) {
            Entry& entry = entries_[*type];
            // A type that was destroyed and created again is listed twice; its second visit finds
            // no instance.
            if (entry.instance) {
                doomed.push_back(std::move(entry.instance));
            }
            entry.quitting = true;
        }
        order_.clear();
    }
    // Released outside the lock and newest first: a manager's destructor may look up another.
    for (auto& manager : doomed) {
        manager.reset();
    }
}

}  // namespace varnholm
