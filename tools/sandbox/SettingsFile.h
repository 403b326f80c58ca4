#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace varnholm::sandbox {

/// Writes the app's settings file in one go (temporary file, then rename), so a reader that
/// waits for it never sees half of it.
bool WriteSettingsFile(const QString& path, const std::vector<std::pair<QString, QString>>& values);

}  // namespace varnholm::sandbox
