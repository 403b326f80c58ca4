#pragma once

#include "platform/json/JsonField.h"

#include <QString>

#include <optional>

namespace varnholm {

enum class SupportedAppLanguage { Unknown = 0, English = 1, Finnish = 2 };

namespace SupportedAppLanguageExtensions {

inline constexpr const char* EnglishCode = "en";
inline constexpr const char* FinnishCode = "fi";

/// "en" and "fi", blanks around and letter case ignored; anything else is Unknown.
SupportedAppLanguage ToSupportedAppLanguage(const QString& languageCode);

/// The two-letter code, or nothing for Unknown.
std::optional<QString> To2LetterCode(SupportedAppLanguage language);

}  // namespace SupportedAppLanguageExtensions

}  // namespace varnholm

template <>
struct varnholm::json::EnumNames<varnholm::SupportedAppLanguage> {
    static constexpr std::array entries{
        EnumEntry<SupportedAppLanguage>{SupportedAppLanguage::Unknown, "Unknown", "Unknown"},
        EnumEntry<SupportedAppLanguage>{SupportedAppLanguage::English, "English", "en"},
        EnumEntry<SupportedAppLanguage>{SupportedAppLanguage::Finnish, "Finnish", "fi"},
    };
};
