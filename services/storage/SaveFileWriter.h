#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace varnholm {

/// Writes save files on one background thread, one at a time in the order they were handed over.
/// Each file is replaced through a temporary file and a rename, so that a crash or a kill mid-write
/// leaves either the old or the new content, never a mixture. Pending writes finish before it goes.
class SaveFileWriter {
public:
    /// Called on the writer's thread after each write: the path and, on failure, why it failed.
    using Report = std::function<void(const QString& path, const QString& typeName, const QString& failure)>;

    explicit SaveFileWriter(Report report);
    ~SaveFileWriter();
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;

    /// Queues `text` as the whole new content of `path`; returns at once.
    void Enqueue(const QString& path, const QString& typeName, QByteArray text);

    /// Waits until everything queued so far is on disk.
    void Flush();

    /// Replaces `path` with `text` at once, on the calling thread; the old content stays when any
    /// step fails. Returns why it failed, or nothing.
    static QString WriteWhole(const QString& path, const QByteArray& text);

private:
    struct Job {
        QString path;
        QString typeName;
        QByteArray text;
    };

    void Run();
    static QString Write(const Job& job);

    Report report_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace varnholm
