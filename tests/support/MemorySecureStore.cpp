/*
 * Answers every request by running its callback before returning, out of a record map that several
 * stores may share.
 */
#include "tests/support/MemorySecureStore.h"

namespace varnholm::testing {

MemorySecureStore::MemorySecureStore(std::shared_ptr<Records> records) : records_(std::move(records)) {}

void MemorySecureStore::Read(const QString& key, ReadDone done) {
    const auto found = records_->find(key);
    done(available_ && found != records_->end() ? std::optional(found->second) : std::nullopt);
}

void MemorySecureStore::Write(const QString& key, const QByteArray& record, WriteDone done) {
    if (available_) {
        (*records_)[key] = record;
    }
    // The callback may be empty, as it is by default; its argument tells whether the record was
    // kept.
    if (done) {
        done(available_);
    }
}

void MemorySecureStore::Remove(const QString& key, std::function<void()> done) {
    records_->erase(key);
    if (done) {
        done();
    }
}

}  // namespace varnholm::testing
