#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace varnholm {

/// Everything the app reads from its settings file: addresses, phone numbers, the authority
/// bundle, the data folder, the language and the payment gateway's credentials.
struct AppSettings {
    QUrl backendUrl;
    QUrl mapUrl;
    QUrl websiteUrl;
    QString customerServicePhone;
    QString lostAndFoundPhone;
    QString authorityBundle;
    QString dataFolder;
    QString language;
    QUrl gatewayUrl;
    QString gatewayAccount;
    QString gatewayMerchant;
    QString gatewayKeyId;
    QString gatewaySecret;

    /// Reads an INI file; on failure `error` holds one line naming the setting at fault.
    static std::optional<AppSettings> Load(const QString& path, QString& error);
};

}  // namespace varnholm
