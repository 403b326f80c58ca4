#pragma once

#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace varnholm::text {

/// The app's texts in each of its languages, and the one language loaded now. Each language is a
/// flat JSON object of key to text, "<code>.json" in a folder of resources. Main thread only.
class LanguageDatabase {
public:
    /// Reads the languages found in `folder` and loads `defaultLanguage`; `deviceCulture` is the
    /// device's culture name such as "fi-FI" (the system's when empty).
    explicit LanguageDatabase(QString folder = QStringLiteral(":/texts"),
                              QString defaultLanguage = QStringLiteral("en"), QString deviceCulture = {});

    /// The two-letter codes that have a text file, in order.
    QStringList Languages() const { return languages_; }
    /// The code of the loaded language; empty when no language could be loaded.
    QString LoadedLanguage() const { return loaded_; }
    /// The device's culture, such as "fi-FI" or "en-GB".
    QString DeviceCulture() const { return deviceCulture_; }
    /// The two-letter language of the device's culture when the app has texts for it.
    std::optional<QString> DeviceLanguage() const;

    /// Loads the texts of `code` afresh (texts appended to the previous language are dropped).
    /// False, with the loaded language unchanged, when the app has no such language.
    bool ChangeLanguage(const QString& code);

    /// The loaded language's text for `key`, or nothing when it has none.
    std::optional<QString> Text(const QString& key) const;
    bool HasKey(const QString& key) const { return texts_.contains(key); }

    /// Adds fetched texts (a flat JSON object in the same form as the files) to the loaded
    /// language, replacing the texts of keys that exist. False when `data` is not such an object;
    /// then nothing changes.
    bool AppendData(const QString& data);

    /// The resource path of the loaded language's picture for `key` (an .svg or .png under
    /// "<folder>/pictures/<code>/"), or nothing when it has none.
    std::optional<QString> PicturePath(const QString& key) const;

    /// Announces a changed language or appended texts, after the change.
    rx::Observable<rx::Unit> Changed() const { return changed_.AsObservable(); }
    /// How many such changes there were.
    std::uint64_t Revision() const { return revision_; }

private:
    QString folder_;
    QString deviceCulture_;
    QStringList languages_;
    QString loaded_;
    QHash<QString, QString> texts_;
    std::uint64_t revision_ = 0;
    rx::Subject<rx::Unit> changed_;
};

}  // namespace varnholm::text
