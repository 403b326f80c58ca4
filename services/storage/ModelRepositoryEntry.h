#pragma once

#include <QDateTime>

#include <memory>
#include <optional>

namespace varnholm {

/// One cached model and the device-clock instant after which it counts as stale.
template <class T>
struct ModelRepositoryEntry {
    std::shared_ptr<T> Data;
    std::optional<QDateTime> ExpirationDate;

    /// An entry without an expiry never goes stale; the repository always sets one.
    bool IsExpiredNow(const QDateTime& utcNow) const { return ExpirationDate && utcNow > *ExpirationDate; }
};

}  // namespace varnholm
