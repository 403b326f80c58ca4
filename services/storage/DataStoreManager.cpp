/*
 * Turns a type name or a caller's file name into a path in the data folder and moves text to and
 * from it. Saves are queued on the writer and report their outcome later through the callback set
 * in the constructor, while loads read the file directly on the calling thread. A load can
 * therefore miss a save that is still queued, unless Flush is called in between.
 */
#include "services/storage/DataStoreManager.h"

#include "shell/util/Debug.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace varnholm {

DataStoreManager::DataStoreManager(const Clock& clock, QString dataFolder)
    : clock_(clock),
      dataFolder_(std::move(dataFolder)),
      writer_([this](const QString& path, const QString& typeName, const QString& failure) {
          // An empty failure text means the write succeeded.
          if (!failure.isEmpty()) {
              ReportSaveFailure(typeName, path, failure);
          } else {
              Debug::Log(QStringLiteral("DataStoreManager SaveAsJson: Save to %1 complete").arg(path));
          }
      }) {}

DataStoreManager::DataStoreManager(const Clock& clock, QString dataFolder, const TrevalisAPI& api,
                                   std::function<std::shared_ptr<UserData>()> user)
    : DataStoreManager(clock, std::move(dataFolder)) {
    api_ = &api;
    user_ = std::move(user);
    // Dereferences api_, so it has to come after the assignment above.
    BuildRepositories();
}

// The writer is the last member, so it is destroyed first: it writes what is pending before it goes.
DataStoreManager::~DataStoreManager() = default;

void DataStoreManager::Flush() {
    writer_.Flush();
}

QString DataStoreManager::CleanFileName(const QString& fileName) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString clean = fileName;
    for (QChar& c : clean) {
        // Each bad character is swapped one for one, so the length stays the same: "a:b/c" becomes
        // "a-b-c". Control characters below 0x20 are replaced as well.
        if (forbidden.contains(c) || c.unicode() < 0x20) {
            c = QLatin1Char('-');
        }
    }
    return clean;
}

QString DataStoreManager::GetSavepath(const QString& typeFullName, const QString& filename) const {
    // Only the type name is cleaned; a name given by the caller is used unchanged.
    const QString name = filename.isEmpty() ? CleanFileName(typeFullName) : filename;
    return QDir(dataFolder_).filePath(name);
}

void DataStoreManager::SaveText(const QString& typeFullName, const QString& filename, QByteArray text) {
    writer_.Enqueue(GetSavepath(typeFullName, filename), typeFullName, std::move(text));
}

void DataStoreManager::ReportSaveFailure(const QString& typeFullName, const QString& path,
                                         const QString& failure) const {
    Debug::LogErrorFormat(QStringLiteral("DataStoreManager SaveAsJson: Could not save {0} to {1}. Error: {2}."),
                          {typeFullName, path, failure});
}

std::optional<QByteArray> DataStoreManager::LoadText(const QString& typeFullName, const QString& filename) const {
    const QString path = GetSavepath(typeFullName, filename);
    QFile file(path);
    // A file that does not exist is a normal case and is not logged; one that exists but cannot be
    // opened is.
    if (!file.exists()) {
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ReportLoadFailure(typeFullName, filename, file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

void DataStoreManager::ReportLoadFailure(const QString& typeFullName, const QString& filename,
                                         const QString& failure) const {
    Debug::LogErrorFormat(QStringLiteral("DataStoreManager LoadFromJson: Could not load {0} from {1}. Error: {2}"),
                          {typeFullName, GetSavepath(typeFullName, filename), failure});
}

bool DataStoreManager::FileExistsAt(const QString& typeFullName, const QString& filename) const {
    const QString path = GetSavepath(typeFullName, filename);
    Debug::Log(QStringLiteral("DataStoreManager FileExists: %1").arg(path));
    return QFileInfo::exists(path);
}

}  // namespace varnholm
