#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace varnholm::device {

/// The platform's protected storage for small secrets, one record per key. Every callback runs
/// on the main thread, in the order the calls were made; none runs after the store is destroyed.
/// Without protected storage nothing is kept: reads find nothing and writes report failure.
class SecureStore {
public:
    using ReadDone = std::function<void(std::optional<QByteArray> record)>;
    using WriteDone = std::function<void(bool stored)>;

    virtual ~SecureStore();

    /// Gives the record under `key`, or nothing when there is none or no protected storage.
    virtual void Read(const QString& key, ReadDone done) = 0;
    /// Replaces the record under `key`.
    virtual void Write(const QString& key, const QByteArray& record, WriteDone done = {}) = 0;
    /// Deletes the record under `key`, if any.
    virtual void Remove(const QString& key, std::function<void()> done = {}) = 0;
};

}  // namespace varnholm::device
