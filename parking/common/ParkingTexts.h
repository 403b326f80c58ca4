#pragma once

#include <QString>

namespace varnholm::ParkingTexts {

/// The loaded language's code ("en", "fi"); "en" while no language is loaded.
QString LanguageCode();
/// The text of a key in the loaded language; the key itself when there is none.
QString Text(const QString& key);
/// Cents as whole euros ("12 €") or with cents ("12,50 €").
QString Price(long long cents, bool includeCents);

}  // namespace varnholm::ParkingTexts
