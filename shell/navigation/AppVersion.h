#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace varnholm {

/// The components of a dot-separated version ("2.4.1" gives 2, 4, 1); none when a component is
/// not a whole number, so that a malformed version from outside can never be misread.
std::optional<std::vector<int>> SplitAppVersionToComponents(const QString& version);

/// Whether the app's version is below the minimum, compared component by component as numbers;
/// a component that one of them lacks counts as 0. None when either version is malformed.
std::optional<bool> IsBelowMinimumVersion(const QString& applicationVersion, const QString& minimumVersion);

}  // namespace varnholm
