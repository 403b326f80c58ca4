#pragma once

#include "platform/device/SecureStore.h"

#include <QObject>

#include <memory>

namespace varnholm::device {

/// SecureStore in the desktop's Secret Service. It never falls back to a plain file: with no
/// keyring running, nothing is remembered.
class KeychainSecureStore final : public SecureStore {
public:
    /// `service` names the app's records in the keyring.
    explicit KeychainSecureStore(QString service);
    ~KeychainSecureStore() override;

    void Read(const QString& key, ReadDone done) override;
    void Write(const QString& key, const QByteArray& record, WriteDone done = {}) override;
    void Remove(const QString& key, std::function<void()> done = {}) override;

private:
    QString service_;
    // Receives the jobs' results; destroying it drops the callbacks of jobs still running.
    std::unique_ptr<QObject> receiver_;
};

}  // namespace varnholm::device
