#pragma once

#include "shell/localisation/LocalizationPackage.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace varnholm {

/// "Yesterday", "Today" or "Tomorrow" for a date near the airport's today.
namespace RelativeDateLabel {

/// The wording of `date` relative to `serverToday` (the airport's local date by the server clock);
/// further away, the date in `dateFormat` when `useDateOnExtremes`, else "Earlier" or "Later".
QString GetDateTitle(const QDateTime& date, const QDate& serverToday, const LocalizationPackage& package,
                     bool useDateOnExtremes = false, const QString& dateFormat = QStringLiteral("d"));

}  // namespace RelativeDateLabel

namespace LanguageManagerExtensions {

/// The loaded language's text for the key; none for no key or a key the language lacks.
std::optional<QString> GetTextValueSafe(const LocalizationPackage& package, const std::optional<QString>& key);

}  // namespace LanguageManagerExtensions

}  // namespace varnholm
