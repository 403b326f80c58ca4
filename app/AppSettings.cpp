/*
 * Reads the app's settings from an INI file, driven by one table of required entries. Each entry
 * names a setting, the check its value must pass and the function that stores it. Load walks the
 * table in order and stops at the first missing or malformed entry, so a caller gets either
 * complete settings or one error line. The push queue's address is read apart from the table
 * because it may be absent.
 */
#include "app/AppSettings.h"

#include "platform/net/WebAddress.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <functional>

namespace varnholm {
namespace {

// Selects the check in IsValid only; how the text is converted is up to the entry's store
// function.
enum class Kind { Url, Text, Phone, File, Folder, Language };

struct Key {
    const char* name;
    Kind kind;
    // Runs only after IsValid has accepted the trimmed value, so it does no checks of its own.
    std::function<void(AppSettings&, const QString&)> store;
};

bool IsValid(Kind kind, const QString& value) {
    switch (kind) {
    // Plain http stays allowed: the sandbox serves its web pages over loopback http.
    case Kind::Url: return net::WebAddress(value).has_value();
    case Kind::Text: return !value.trimmed().isEmpty();
    case Kind::Phone: {
        // An optional plus, then 5 to 20 digits or spaces. "+358 20 1234" passes with 11
        // characters after the plus; "1234" is too short, and a hyphen fails.
        static const QRegularExpression phone(QStringLiteral("^\\+?[0-9 ]{5,20}$"));
        return phone.match(value).hasMatch();
    }
    case Kind::File: return QFileInfo(value).isFile();
    // Existence is not checked here, unlike for a file.
    case Kind::Folder: return !value.isEmpty();
    case Kind::Language: return value == "en" || value == "fi" || value == "device";
    }
    return false;
}

// Ends a base address with a slash, so that a path added to it lands below its last segment:
// "/api" becomes "/api/".
QUrl ToUrl(const QString& value) {
    return QUrl(value.endsWith('/') ? value : value + '/');
}

// Every entry here is mandatory: adding one makes existing settings files without it fail to load.
// Only the backend and gateway addresses go through ToUrl, as bases for further paths; the web
// pages keep their address as written.
const std::vector<Key>& Keys() {
    static const std::vector<Key> keys = {
        {"backend/url", Kind::Url, [](AppSettings& s, const QString& v) { s.backendUrl = ToUrl(v); }},
        {"web/map", Kind::Url, [](AppSettings& s, const QString& v) { s.mapUrl = QUrl(v); }},
        {"web/site", Kind::Url, [](AppSettings& s, const QString& v) { s.websiteUrl = QUrl(v); }},
        {"web/siteFinnish", Kind::Url, [](AppSettings& s, const QString& v) { s.websiteFinnishUrl = QUrl(v); }},
        {"web/termsOfUse", Kind::Text, [](AppSettings& s, const QString& v) { s.termsOfUsePattern = v; }},
        {"web/termsOfUsePageEnglish", Kind::Text,
         [](AppSettings& s, const QString& v) { s.termsOfUsePageEnglish = v; }},
        {"web/termsOfUsePageFinnish", Kind::Text,
         [](AppSettings& s, const QString& v) { s.termsOfUsePageFinnish = v; }},
        {"services/infoDesk", Kind::Text, [](AppSettings& s, const QString& v) { s.infoDeskServiceId = v; }},
        {"phone/customerService", Kind::Phone, [](AppSettings& s, const QString& v) { s.customerServicePhone = v; }},
        {"phone/lostAndFound", Kind::Phone, [](AppSettings& s, const QString& v) { s.lostAndFoundPhone = v; }},
        {"phone/parking", Kind::Phone, [](AppSettings& s, const QString& v) { s.parkingServicePhone = v; }},
        {"security/authorities", Kind::File, [](AppSettings& s, const QString& v) { s.authorityBundle = v; }},
        {"app/dataFolder", Kind::Folder, [](AppSettings& s, const QString& v) { s.dataFolder = v; }},
        {"app/language", Kind::Language, [](AppSettings& s, const QString& v) { s.language = v; }},
        {"gateway/url", Kind::Url, [](AppSettings& s, const QString& v) { s.gatewayUrl = ToUrl(v); }},
        {"gateway/account", Kind::Text, [](AppSettings& s, const QString& v) { s.gatewayAccount = v; }},
        {"gateway/merchant", Kind::Text, [](AppSettings& s, const QString& v) { s.gatewayMerchant = v; }},
        {"gateway/keyId", Kind::Text, [](AppSettings& s, const QString& v) { s.gatewayKeyId = v; }},
        {"gateway/secret", Kind::Text, [](AppSettings& s, const QString& v) { s.gatewaySecret = v; }},
    };
    return keys;
}

}  // namespace

std::optional<AppSettings> AppSettings::Load(const QString& path, QString& error) {
    // QSettings treats a file that does not exist as an empty one, without an error. Without this
    // check a wrong path would be reported as a missing "backend/url".
    if (!QFileInfo(path).isReadable()) {
        error = QStringLiteral("settings: cannot read file %1").arg(path);
        return std::nullopt;
    }
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        error = QStringLiteral("settings: %1 is not a valid settings file").arg(path);
        return std::nullopt;
    }
    AppSettings settings;
    for (const Key& key : Keys()) {
        // The part before the slash is the INI section: "web/map" is the key "map" under [web].
        const QVariant raw = file.value(QString::fromLatin1(key.name));
        if (!raw.isValid()) {
            // An absent key ends here, while a key with nothing after its equals sign counts as
            // malformed below. Both messages give the setting's name and not its value, which may
            // be a credential.
            error = QStringLiteral("settings: missing setting %1").arg(QString::fromLatin1(key.name));
            return std::nullopt;
        }
        // QSettings splits unquoted values at commas; a list here is always a malformed entry.
        const QString value = raw.toString().trimmed();
        if (raw.metaType().id() == QMetaType::QStringList || !IsValid(key.kind, value)) {
            error = QStringLiteral("settings: malformed setting %1").arg(QString::fromLatin1(key.name));
            return std::nullopt;
        }
        key.store(settings, value);
    }
    // Optional: only where no phone push provider exists is there a queue to take notifications from.
    const QString queue = file.value(QStringLiteral("push/url")).toString().trimmed();
    // A malformed queue address is treated like an absent one: pushQueueUrl stays empty and
    // loading still succeeds.
    if (!queue.isEmpty() && IsValid(Kind::Url, queue)) {
        settings.pushQueueUrl = ToUrl(queue);
    }
    return settings;
}

}  // namespace varnholm
