#pragma once

#include "shell/localisation/LocalizationPackage.h"

namespace varnholm {

/// No language loaded and no texts: every key shows as itself. For code that runs before the app's
/// texts are in place.
class NoTextsPackage final : public LocalizationPackage {
public:
    QString LoadedLanguageCode() const override { return {}; }
    QString DeviceLanguageCode() const override { return {}; }
    std::optional<QString> Text(const QString&) const override { return std::nullopt; }
    std::uint64_t Revision() const override { return 0; }
    void ChangeLanguage(const QString&) override {}
    void AppendLanguageData(const QString&) override {}
};

}  // namespace varnholm
