/*
 * Converts between objects and JSON text on the calling thread, leaving paths and file access to
 * the non-template methods. The type's JSON name serves as the default file name and as the label
 * in log messages, so changing it makes files saved under the old name unreachable by default.
 */
#pragma once

// The JSON halves of DataStoreManager's save-file operations. Include from .cpp files only: they
// bring the JSON codecs.

#include "platform/json/Json.h"
#include "services/storage/DataStoreManager.h"

#include <exception>

namespace varnholm {

template <class T>
void DataStoreManager::SaveAsJson(const T* data, const QString& filename, bool verbose) {
    const QString typeName = QString::fromUtf8(json::TypeNameOf<T>());
    QByteArray text;
    // The text is complete before anything is queued, so the caller may change the object
    // afterwards, and a failed conversion leaves the existing file alone.
    try {
        json::WriteOptions options;
        options.skipNulls = true;
        options.typeNames = verbose;
        text = data ? json::ToJson(*data, options) : QByteArrayLiteral("null");
    } catch (const std::exception& failure) {
        ReportSaveFailure(typeName, GetSavepath(typeName, filename), QString::fromUtf8(failure.what()));
        return;
    }
    SaveText(typeName, filename, std::move(text));
}

template <class T>
std::shared_ptr<T> DataStoreManager::LoadFromJson(const QString& filename) {
    const QString typeName = QString::fromUtf8(json::TypeNameOf<T>());
    const std::optional<QByteArray> text = LoadText(typeName, filename);
    if (!text) {
        return nullptr;
    }
    // Malformed text ends as a logged null, just like an unreadable file.
    try {
        return json::FromJson<std::shared_ptr<T>>(*text);
    } catch (const std::exception& failure) {
        ReportLoadFailure(typeName, filename, QString::fromUtf8(failure.what()));
        return nullptr;
    }
}

template <class T>
bool DataStoreManager::FileExists(const QString& filename) const {
    return FileExistsAt(QString::fromUtf8(json::TypeNameOf<T>()), filename);
}

}  // namespace varnholm
