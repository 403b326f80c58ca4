#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace varnholm {

/// 0001-01-01 00:00 UTC: the unset date-time. It is a valid, comparable value and survives JSON.
QDateTime MinDateTime();

/// True for the unset date-time and for an invalid QDateTime, which the app treats alike.
bool IsMinDateTime(const QDateTime& value);

/// ISO 8601 in UTC, "yyyy-MM-ddTHH:mm:ssZ", with ".zzz" before the Z when there are milliseconds.
QString ToIsoUtc(const QDateTime& value);

/// Reads ISO 8601 (date, optional time, fraction, "Z" or an offset; no zone means UTC) into UTC.
std::optional<QDateTime> ParseIso(const QString& text);

}  // namespace varnholm
