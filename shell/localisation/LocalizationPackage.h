#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace varnholm {

/// What the shell needs of the language database: the loaded language, texts by key, changing the
/// language and merging fetched texts into the loaded one. Main thread only.
class LocalizationPackage {
public:
    virtual ~LocalizationPackage() = default;

    /// The two-letter code of the loaded language; empty while none is loaded.
    virtual QString LoadedLanguageCode() const = 0;
    /// The two-letter code of the device's language.
    virtual QString DeviceLanguageCode() const = 0;
    /// The loaded language's text for the key; none when the language lacks it.
    virtual std::optional<QString> Text(const QString& key) const = 0;
    /// Counts the changes of the loaded texts (a language loaded, texts appended): a text read
    /// earlier is still the current one while the count stays the same.
    virtual std::uint64_t Revision() const = 0;
    virtual void ChangeLanguage(const QString& code) = 0;
    /// Adds the texts of `data` to the loaded language, replacing those of keys it already has.
    virtual void AppendLanguageData(const QString& data) = 0;
};

}  // namespace varnholm
