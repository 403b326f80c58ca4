#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace varnholm::LanguageHelper {

/// The device language as an upper-case two-letter code; a language beyond the app's table gives "EN".
QString Get2LetterISOCodeFromSystemLanguage(QLocale::Language language = QLocale::system().language());

/// The culture of a two-letter code ("en" gives "en-GB"); none for a code the table lacks.
std::optional<QString> GetCultureCodeFrom2LetterCode(const QString& code);

}  // namespace varnholm::LanguageHelper
