#include "services/storage/SaveFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace varnholm {

SaveFileWriter::SaveFileWriter(Report report) : report_(std::move(report)), thread_([this] { Run(); }) {}

SaveFileWriter::~SaveFileWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void SaveFileWriter::Enqueue(const QString& path, const QString& typeName, QByteArray text) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back({path, typeName, std::move(text)});
    }
    changed_.notify_all();
}

void SaveFileWriter::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

void SaveFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return;  // stopping, and everything queued has been written
        }
        const Job job = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        lock.unlock();
        const QString failure = Write(job);
        if (report_) {
            report_(job.path, job.typeName, failure);
        }
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

QString SaveFileWriter::Write(const Job& job) {
    const QFileInfo info(job.path);
    if (!QDir().mkpath(info.absolutePath())) {
        return QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
    }
    return WriteWhole(job.path, job.text);
}

QString SaveFileWriter::WriteWhole(const QString& path, const QByteArray& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    // The write lands in a buffer; only the flush meets a full disk. Qt's commit does not look at
    // the flush's failure and would put the short file in place of the old one.
    if (file.write(text) != text.size() || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

}  // namespace varnholm
