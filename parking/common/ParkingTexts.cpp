/*
 * Wraps the localisation and format managers so that callers get a string to show even when a
 * manager does not exist.
 */
#include "parking/common/ParkingTexts.h"

#include "shell/localisation/FormatManager.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/localisation/LocalizationPackage.h"

namespace varnholm::ParkingTexts {

QString LanguageCode() {
    const auto manager = LocalizationManager::Instance();
    const QString code = manager ? manager->Package().LoadedLanguageCode() : QString();
    return code.isEmpty() ? QStringLiteral("en") : code;
}

QString Text(const QString& key) {
    const auto manager = LocalizationManager::Instance();
    return manager ? manager->Text(key) : key;
}

QString Price(long long cents, bool includeCents) {
    const auto formats = FormatManager::Instance();
    // Without a format manager the cents are dropped by integer division, whatever includeCents
    // says: 1250 becomes "12 €".
    return formats ? formats->GetPriceString(cents, includeCents) : QString::number(cents / 100) + QStringLiteral(" €");
}

}  // namespace varnholm::ParkingTexts
