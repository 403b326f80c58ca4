#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace varnholm {

/// A usage-counted cache of loaded templates by resource path, open while at least one scope uses
/// it: hosts nested in one another share it, so each template is loaded once per outermost host.
template <class Loaded>
class ObjectCacheContext {
public:
    int Usages() const { return usages_; }

    void RegisterUsage() {
        if (!values_) {
            values_.emplace();
        }
        ++usages_;
    }

    void UnregisterUsage() {
        --usages_;
        if (usages_ <= 0) {
            values_.reset();
        }
    }

    void Dispose() { UnregisterUsage(); }

    /// The cached object for the key, loading and storing it (a null result too) on a miss.
    /// Only valid while a scope is open.
    std::shared_ptr<Loaded> GetOrAdd(const QString& key, const std::function<std::shared_ptr<Loaded>()>& getter) {
        if (!values_) {
            return getter();
        }
        const auto found = values_->find(key);
        if (found != values_->end()) {
            return found->second;
        }
        auto loaded = getter();
        values_->emplace(key, loaded);
        return loaded;
    }

private:
    int usages_ = 0;
    std::optional<std::map<QString, std::shared_ptr<Loaded>>> values_;
};

}  // namespace varnholm
