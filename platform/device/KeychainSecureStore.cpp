/*
 * Runs each keyring access as a QtKeychain job of its own: PrepareJob configures it, the finished
 * signal passes its outcome to the caller's callback, and start launches it. The connections use
 * receiver_ as their context, which ties delivery to the store's lifetime. The connection is made
 * before start, so the outcome cannot be missed.
 */
#include "platform/device/KeychainSecureStore.h"

#include <qt6keychain/keychain.h>

namespace varnholm::device {
namespace {

template <class Job>
Job* PrepareJob(const QString& service, const QString& key) {
    auto* job = new Job(service);
    // The job deletes itself after emitting finished, so the raw pointer needs no owner and can
    // still be read in the handler.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);  // never a plain file
    job->setKey(key);
    return job;
}

}  // namespace

KeychainSecureStore::KeychainSecureStore(QString service)
    : service_(std::move(service)), receiver_(std::make_unique<QObject>()) {}

KeychainSecureStore::~KeychainSecureStore() = default;

void KeychainSecureStore::Read(const QString& key, ReadDone done) {
    auto* job = PrepareJob<QKeychain::ReadPasswordJob>(service_, key);
    QObject::connect(job, &QKeychain::Job::finished, receiver_.get(), [job, done = std::move(done)] {
        if (!done) {
            return;
        }
        // Every error, a missing entry included, becomes nullopt, so a caller cannot tell an
        // absent record from a keyring that is not running.
        if (job->error() == QKeychain::NoError) {
            done(job->binaryData());
        } else {
            done(std::nullopt);
        }
    });
    job->start();
}

void KeychainSecureStore::Write(const QString& key, const QByteArray& record, WriteDone done) {
    auto* job = PrepareJob<QKeychain::WritePasswordJob>(service_, key);
    job->setBinaryData(record);
    QObject::connect(job, &QKeychain::Job::finished, receiver_.get(), [job, done = std::move(done)] {
        if (done) {
            done(job->error() == QKeychain::NoError);
        }
    });
    job->start();
}

void KeychainSecureStore::Remove(const QString& key, std::function<void()> done) {
    auto* job = PrepareJob<QKeychain::DeletePasswordJob>(service_, key);
    QObject::connect(job, &QKeychain::Job::finished, receiver_.get(), [done = std::move(done)] {
        if (done) {
            done();
        }
    });
    job->start();
}

}  // namespace varnholm::device
