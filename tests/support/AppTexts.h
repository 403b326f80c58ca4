#pragma once

#include "platform/text/LanguageDatabase.h"
#include "shell/localisation/LanguageDatabasePackage.h"

#include <QString>

namespace varnholm::testing {

/// The language database that `AppTexts` reads; a base of its own, so that it exists before the
/// package that refers to it.
struct AppTextsDatabase {
    explicit AppTextsDatabase(const QString& language)
        : database(QStringLiteral(":/texts"), QStringLiteral("en"), language) {
        database.ChangeLanguage(language);
    }
    text::LanguageDatabase database;
};

/// The app's own texts in `language`, as the app reads them, on a device of that language.
class AppTexts : private AppTextsDatabase, public LanguageDatabasePackage {
public:
    explicit AppTexts(const QString& language = QStringLiteral("en"))
        : AppTextsDatabase(language), LanguageDatabasePackage(database) {}
};

}  // namespace varnholm::testing
