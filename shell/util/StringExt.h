#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace varnholm::StringExt {

/// True when the lower-cased text equals one of the lower-cased values.
bool IsOneOf(const QString& text, const QStringList& values);

/// False without a haystack, true without a needle; otherwise an ordinal search ignoring case.
bool ContainsCaseInsensitive(const std::optional<QString>& haystack, const std::optional<QString>& needle);

/// The first `toLength` characters followed by `trailIndicator` when the text is longer; else the text.
/// Counts characters, never splitting a character that takes two code units.
QString Truncate(const QString& text, qsizetype toLength, const QString& trailIndicator = {});

}  // namespace varnholm::StringExt
