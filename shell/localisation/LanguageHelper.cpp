/*
 * Two independent lookup tables: one from a Qt language to an upper-case code, the other from a
 * two-letter code to a culture name. They cover different languages and treat a miss differently,
 * so a code from the first may have no culture in the second.
 */
#include "shell/localisation/LanguageHelper.h"

#include <map>

namespace varnholm::LanguageHelper {

QString Get2LetterISOCodeFromSystemLanguage(QLocale::Language language) {
    // Built on the first call and shared afterwards. Codes are not unique: Serbian, Croatian and
    // Bosnian all give "SH", so a code cannot be turned back into one language. Hebrew and
    // Indonesian use the older codes "IW" and "IN".
    static const std::map<QLocale::Language, const char*> codes = {
        {QLocale::Afrikaans, "AF"},  {QLocale::Arabic, "AR"},     {QLocale::Basque, "EU"},
        {QLocale::Belarusian, "BY"}, {QLocale::Bulgarian, "BG"},  {QLocale::Catalan, "CA"},
        {QLocale::Chinese, "ZH"},    {QLocale::Czech, "CS"},      {QLocale::Danish, "DA"},
        {QLocale::Dutch, "NL"},      {QLocale::English, "EN"},    {QLocale::Estonian, "ET"},
        {QLocale::Faroese, "FO"},    {QLocale::Finnish, "FI"},    {QLocale::French, "FR"},
        {QLocale::German, "DE"},     {QLocale::Greek, "EL"},      {QLocale::Hebrew, "IW"},
        {QLocale::Hungarian, "HU"},  {QLocale::Icelandic, "IS"},  {QLocale::Indonesian, "IN"},
        {QLocale::Italian, "IT"},    {QLocale::Japanese, "JA"},   {QLocale::Korean, "KO"},
        {QLocale::Latvian, "LV"},    {QLocale::Lithuanian, "LT"}, {QLocale::NorwegianBokmal, "NO"},
        {QLocale::Polish, "PL"},     {QLocale::Portuguese, "PT"}, {QLocale::Romanian, "RO"},
        {QLocale::Russian, "RU"},    {QLocale::Serbian, "SH"},    {QLocale::Croatian, "SH"},
        {QLocale::Bosnian, "SH"},    {QLocale::Slovak, "SK"},     {QLocale::Slovenian, "SL"},
        {QLocale::Spanish, "ES"},    {QLocale::Swedish, "SV"},    {QLocale::Thai, "TH"},
        {QLocale::Turkish, "TR"},    {QLocale::Ukrainian, "UK"},  {QLocale::Vietnamese, "VI"},
    };
    const auto found = codes.find(language);
    // A caller cannot tell this fallback from a device that is really set to English.
    return QString::fromLatin1(found == codes.end() ? "EN" : found->second);
}

std::optional<QString> GetCultureCodeFrom2LetterCode(const QString& code) {
    static const std::map<QString, QString> cultures = {
        {"en", "en-GB"}, {"zh", "zh-CHS"}, {"es", "es-ES"}, {"it", "it-IT"}, {"ru", "ru-RU"},
        {"sv", "sv-SE"}, {"fr", "fr-FR"},  {"de", "de-DE"}, {"fi", "fi-FI"},
    };
    // The table's keys are lower case, so the upper-case codes of the function above work too:
    // "FI" finds "fi-FI". Dutch, "NL" there, has no entry here and gives no culture.
    const auto found = cultures.find(code.toLower());
    if (found == cultures.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace varnholm::LanguageHelper
