#pragma once

#include "platform/device/SecureStore.h"

#include <map>
#include <memory>

namespace varnholm::testing {

/// Protected storage in memory, so that a test never touches the desktop's keyring. Stores made
/// from one shared record map see each other's records, as one keyring across app restarts. An
/// unavailable store stands for a desktop without a keyring: it finds nothing and keeps nothing.
class MemorySecureStore final : public device::SecureStore {
public:
    using Records = std::map<QString, QByteArray>;

    explicit MemorySecureStore(std::shared_ptr<Records> records = std::make_shared<Records>());

    void Read(const QString& key, ReadDone done) override;
    void Write(const QString& key, const QByteArray& record, WriteDone done = {}) override;
    void Remove(const QString& key, std::function<void()> done = {}) override;

    const Records& Contents() const { return *records_; }
    void SetAvailable(bool available) { available_ = available; }

private:
    std::shared_ptr<Records> records_;
    bool available_ = true;
};

}  // namespace varnholm::testing
