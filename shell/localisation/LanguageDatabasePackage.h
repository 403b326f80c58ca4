/*
 * Adapts the language database to the package interface by forwarding each call. It keeps no text
 * or language of its own, so a change made directly on the database is visible here at once.
 */
#pragma once

#include "platform/text/LanguageDatabase.h"
#include "shell/localisation/LocalizationPackage.h"

namespace varnholm {

/// The app's language database as the shell's localisation package.
class LanguageDatabasePackage : public LocalizationPackage {
public:
    // Only a reference is kept, so the database must outlive this package.
    explicit LanguageDatabasePackage(text::LanguageDatabase& database) : database_(database) {}

    QString LoadedLanguageCode() const override { return database_.LoadedLanguage(); }
    // An unknown device language becomes an empty string, since the interface has no other way to
    // report it.
    QString DeviceLanguageCode() const override { return database_.DeviceLanguage().value_or(QString()); }
    std::optional<QString> Text(const QString& key) const override { return database_.Text(key); }
    std::uint64_t Revision() const override { return database_.Revision(); }
    void ChangeLanguage(const QString& code) override { database_.ChangeLanguage(code); }
    void AppendLanguageData(const QString& data) override { database_.AppendData(data); }

private:
    text::LanguageDatabase& database_;
};

}  // namespace varnholm
