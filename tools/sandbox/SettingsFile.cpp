/*
 * Writes key and value pairs to an INI file beside the target, then renames it into place.
 */
#include "tools/sandbox/SettingsFile.h"

#include <QFile>
#include <QSettings>

namespace varnholm::sandbox {

bool WriteSettingsFile(const QString& path, const std::vector<std::pair<QString, QString>>& values) {
    const QString partial = path + QStringLiteral(".part");
    // QSettings would load a leftover file and keep its old keys.
    QFile::remove(partial);
    {
        QSettings file(partial, QSettings::IniFormat);
        for (const auto& [key, value] : values) {
            file.setValue(key, value);
        }
        file.sync();
        if (file.status() != QSettings::NoError) {
            return false;
        }
    }
    // QFile::rename refuses to overwrite, so the old file must go first.
    QFile::remove(path);
    return QFile::rename(partial, path);
}

}  // namespace varnholm::sandbox
