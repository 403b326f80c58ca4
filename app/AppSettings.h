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
    /// The operator's airport page in Finnish (websiteUrl is the English one).
    QUrl websiteFinnishUrl;
    /// The terms-of-use page: "{0}" is the language code and "{1}" the page name of that language.
    QString termsOfUsePattern;
    QString termsOfUsePageEnglish;
    QString termsOfUsePageFinnish;
    /// The services-directory id of the airport's information desk.
    QString infoDeskServiceId;
    QString customerServicePhone;
    QString lostAndFoundPhone;
    /// The parking service, which the parking maintenance notice dials.
    QString parkingServicePhone;
    QString authorityBundle;
    QString dataFolder;
    QString language;
    QUrl gatewayUrl;
    QString gatewayAccount;
    QString gatewayMerchant;
    QString gatewayKeyId;
    QString gatewaySecret;
    /// Where the desktop's push stand-in takes its token and notifications ("push/url"); optional.
    QUrl pushQueueUrl;

    /// Reads an INI file; on failure `error` holds one line naming the setting at fault.
    static std::optional<AppSettings> Load(const QString& path, QString& error);
};

}  // namespace varnholm
