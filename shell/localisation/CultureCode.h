#pragma once

#include <QLocale>
#include <QString>

namespace varnholm {

/// The culture used for culture-dependent formats: anything beginning "en" gives "en-GB", and every
/// other text "fi-FI".
QString GetSpecificCultureCode(const QString& neutralCultureString);

/// The locale of `GetSpecificCultureCode`.
QLocale SpecificCultureLocale(const QString& neutralCultureString);

}  // namespace varnholm
