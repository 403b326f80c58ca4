/*
 * Parses dotted versions into numbers and compares them from the left, where the first differing
 * component decides. As numbers, 2.10 is above 2.9.
 */
#include "shell/navigation/AppVersion.h"

#include <QStringList>

namespace varnholm {

std::optional<std::vector<int>> SplitAppVersionToComponents(const QString& version) {
    std::vector<int> components;
    for (const QString& piece : version.trimmed().split('.')) {
        bool ok = false;
        // An empty piece fails to convert, so an empty version or "2..1" yields none.
        const int value = piece.toInt(&ok, 10);
        if (!ok || value < 0) {
            return std::nullopt;
        }
        components.push_back(value);
    }
    return components;
}

std::optional<bool> IsBelowMinimumVersion(const QString& applicationVersion, const QString& minimumVersion) {
    const auto app = SplitAppVersionToComponents(applicationVersion);
    const auto minimum = SplitAppVersionToComponents(minimumVersion);
    if (!app || !minimum) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < minimum->size(); ++i) {
        // App 2.4 against minimum 2.4.1 compares 0 with 1 and is below. Further components of the
        // app are not looked at, since they could not put it below.
        const int own = i < app->size() ? (*app)[i] : 0;
        if (own > (*minimum)[i]) {
            return false;
        }
        if (own < (*minimum)[i]) {
            return true;
        }
    }
    return false;
}

}  // namespace varnholm
