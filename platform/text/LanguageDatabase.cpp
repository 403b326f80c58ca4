/*
 * Finds the languages by listing the JSON files of a folder and keeps the texts of one of them in
 * memory. The constructor fills the language list first, because ChangeLanguage accepts only codes
 * on that list. Loading replaces the whole table, while AppendData merges into it; both parse
 * completely before touching any state, then raise the revision and notify subscribers last, so
 * that a subscriber already sees the new texts.
 */
#include "platform/text/LanguageDatabase.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <nlohmann/json.hpp>

namespace varnholm::text {
namespace {

/// Reads a flat object of key to text; members that are not texts are skipped.
std::optional<QHash<QString, QString>> ParseTexts(const QByteArray& data) {
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // check turns into nothing.
    const nlohmann::json document = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return std::nullopt;
    }
    QHash<QString, QString> texts;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            texts.insert(QString::fromStdString(key), QString::fromStdString(value.get<std::string>()));
        }
    }
    return texts;
}

}  // namespace

// The system locale is written like "en_GB"; the underscore becomes a hyphen to match the culture
// names that callers pass.
LanguageDatabase::LanguageDatabase(QString folder, QString defaultLanguage, QString deviceCulture)
    : folder_(std::move(folder)),
      deviceCulture_(deviceCulture.isEmpty() ? QLocale::system().name().replace(u'_', u'-')
                                             : std::move(deviceCulture)) {
    const QStringList files = QDir(folder_).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // Drops the five characters of ".json", so "en.json" is listed as "en".
        languages_.append(file.chopped(5));
    }
    // When the default cannot be loaded, the first language by name is tried; if that fails too,
    // loaded_ stays empty.
    if (!ChangeLanguage(defaultLanguage) && !languages_.isEmpty()) {
        ChangeLanguage(languages_.front());
    }
}

std::optional<QString> LanguageDatabase::DeviceLanguage() const {
    // "fi-FI" is reduced to "fi", the form in which the languages are listed.
    const QString code = deviceCulture_.left(2).toLower();
    if (languages_.contains(code)) {
        return code;
    }
    return std::nullopt;
}

bool LanguageDatabase::ChangeLanguage(const QString& code) {
    const QString lower = code.toLower();
    if (!languages_.contains(lower)) {
        return false;
    }
    QFile file(folder_ + u'/' + lower + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "LanguageDatabase ChangeLanguage: cannot read" << file.fileName();
        return false;
    }
    std::optional<QHash<QString, QString>> texts = ParseTexts(file.readAll());
    if (!texts) {
        qWarning().noquote() << "LanguageDatabase ChangeLanguage: not a flat object of texts:" << file.fileName();
        return false;
    }
    loaded_ = lower;
    texts_ = std::move(*texts);
    ++revision_;
    changed_.OnNext(rx::Unit{});
    return true;
}

std::optional<QString> LanguageDatabase::Text(const QString& key) const {
    const auto found = texts_.constFind(key);
    if (found == texts_.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

bool LanguageDatabase::AppendData(const QString& data) {
    std::optional<QHash<QString, QString>> texts = ParseTexts(data.toUtf8());
    if (!texts) {
        return false;
    }
    // Inserting a whole hash overwrites the values of keys already present and leaves the other
    // keys alone.
    texts_.insert(*texts);
    ++revision_;
    changed_.OnNext(rx::Unit{});
    return true;
}

std::optional<QString> LanguageDatabase::PicturePath(const QString& key) const {
    if (loaded_.isEmpty()) {
        return std::nullopt;
    }
    // The order matters: a drawing is preferred over a raster picture with the same key.
    for (const char* extension : {".svg", ".png"}) {
        const QString path = folder_ + QStringLiteral("/pictures/") + loaded_ + u'/' + key + QLatin1String(extension);
        if (QFile::exists(path)) {
            return path;
        }
    }
    return std::nullopt;
}

}  // namespace varnholm::text
