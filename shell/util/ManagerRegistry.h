#pragma once

#include "platform/time/Clock.h"
#include "shell/binding/TypeName.h"
#include "shell/util/Debug.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

namespace varnholm {

/// Holds every app-wide manager of one running app. The app object owns it, so a test can start,
/// stop and start again in one process. A manager is published before it initialises, because
/// managers reach each other while they start. Look-ups take a lock; creation runs on the main thread.
class ManagerRegistry {
public:
    explicit ManagerRegistry(const Clock& clock);
    ~ManagerRegistry();
    ManagerRegistry(const ManagerRegistry&) = delete;
    ManagerRegistry& operator=(const ManagerRegistry&) = delete;

    /// The registry of the app that runs now, or null between runs.
    static ManagerRegistry* Current();

    const Clock& GetClock() const { return clock_; }

    /// Tells how to build T on first use; without one, T is default-constructed.
    template <class T>
    void SetFactory(std::function<std::shared_ptr<T>()> factory) {
        const std::lock_guard lock(mutex_);
        factories_[typeid(T)] = [factory = std::move(factory)] { return std::static_pointer_cast<void>(factory()); };
    }

    /// Places an already built manager, as one placed in the scene: `Get` finds it.
    template <class T>
    void Place(std::shared_ptr<T> manager) {
        const std::lock_guard lock(mutex_);
        Entry& entry = entries_[typeid(T)];
        if (entry.instance) {
            Debug::LogErrorFormat(
                QStringLiteral("[Singleton] Multiple instances of {0} detected. Something is really wrong."),
                {FullTypeName(typeid(T))});
            return;
        }
        entry.instance = std::move(manager);
        entry.quitting = false;
        order_.push_back(typeid(T));
    }

    /// The manager of type T, created on first use; null once T was torn down while the app quits.
    template <class T>
    std::shared_ptr<T> Get() {
        const std::lock_guard lock(mutex_);
        Entry& entry = entries_[typeid(T)];
        if (entry.quitting) {
            return nullptr;
        }
        if (!entry.instance) {
            if (shuttingDown_) {
                return nullptr;
            }
            const auto factory = factories_.find(typeid(T));
            std::shared_ptr<T> created;
            if (factory != factories_.end()) {
                created = std::static_pointer_cast<T>(factory->second());
            } else if constexpr (std::is_default_constructible_v<T>) {
                created = std::make_shared<T>();
            }
            // Published first: T's start may already ask for itself or for managers that ask for T.
            entries_[typeid(T)].instance = created;
            order_.push_back(typeid(T));
            if constexpr (requires(T & manager) { manager.OnCreated(); }) {
                if (created) {
                    created->OnCreated();
                }
            }
            return created;
        }
        return std::static_pointer_cast<T>(entry.instance);
    }

    /// The manager of type T when one exists; never creates it.
    template <class T>
    std::shared_ptr<T> Find() const {
        const std::lock_guard lock(mutex_);
        const auto entry = entries_.find(typeid(T));
        return entry == entries_.end() ? nullptr : std::static_pointer_cast<T>(entry->second.instance);
    }

    /// Tears T down. At one second of run time or later, T stays gone for the rest of the run;
    /// a manager torn down earlier may be created again.
    template <class T>
    void Destroy() {
        std::shared_ptr<void> doomed;
        {
            const std::lock_guard lock(mutex_);
            Entry& entry = entries_[typeid(T)];
            doomed = std::move(entry.instance);
            entry.quitting = clock_.Elapsed() >= std::chrono::seconds(1);
        }
    }

    /// Tears every manager down, the newest first; no manager is created after this starts.
    void Shutdown();

private:
    struct Entry {
        std::shared_ptr<void> instance;
        bool quitting = false;
    };

    const Clock& clock_;
    mutable std::recursive_mutex mutex_;
    std::map<std::type_index, Entry> entries_;
    std::map<std::type_index, std::function<std::shared_ptr<void>()>> factories_;
    std::vector<std::type_index> order_;
    bool shuttingDown_ = false;
    ManagerRegistry* previous_ = nullptr;
};

/// The base of the app-wide managers: `Instance()` finds the running app's manager of type T,
/// creating it on first use. Null between runs and once T was torn down while the app quits.
template <class T>
class Singleton {
public:
    static std::shared_ptr<T> Instance() {
        ManagerRegistry* registry = ManagerRegistry::Current();
        return registry ? registry->Get<T>() : nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace varnholm
