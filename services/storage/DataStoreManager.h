#pragma once

#include "platform/time/Clock.h"
#include "services/storage/SaveFileWriter.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace varnholm {

/// The app's store: JSON save files in the data folder, and the app-wide model repositories. One
/// belongs to each running app. Save files are turned into text on the calling thread and written
/// by one background writer, in call order; what is still pending is written before the store goes.
class DataStoreManager {
public:
    DataStoreManager(const Clock& clock, QString dataFolder);
    ~DataStoreManager();
    DataStoreManager(const DataStoreManager&) = delete;
    DataStoreManager& operator=(const DataStoreManager&) = delete;

    /// Writes `data` (null writes the JSON null) under `filename`, or under T's full type name when
    /// it is empty; with `verbose` every object names its type. Returns at once.
    template <class T>
    void SaveAsJson(const T* data, const QString& filename = {}, bool verbose = false);

    /// The object in the file, or null when it is missing or unreadable (unreadable is logged).
    template <class T>
    std::shared_ptr<T> LoadFromJson(const QString& filename = {});

    template <class T>
    bool FileExists(const QString& filename = {}) const;

    /// Waits until every save handed over so far is on disk.
    void Flush();

    const QString& DataFolder() const { return dataFolder_; }
    const Clock& GetClock() const { return clock_; }

    /// The name with each character that file names may not hold replaced by "-".
    static QString CleanFileName(const QString& fileName);

private:
    QString GetSavepath(const QString& typeFullName, const QString& filename) const;
    void SaveText(const QString& typeFullName, const QString& filename, QByteArray text);
    void ReportSaveFailure(const QString& typeFullName, const QString& path, const QString& failure) const;
    std::optional<QByteArray> LoadText(const QString& typeFullName, const QString& filename) const;
    void ReportLoadFailure(const QString& typeFullName, const QString& filename, const QString& failure) const;
    bool FileExistsAt(const QString& typeFullName, const QString& filename) const;

    const Clock& clock_;
    QString dataFolder_;
    SaveFileWriter writer_;
};

}  // namespace varnholm
