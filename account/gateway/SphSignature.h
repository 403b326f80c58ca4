#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace varnholm {

/// The gateway's request and reply signatures: "SPH1 <key id> <HMAC-SHA256 in lower-case hex>"
/// over the method, the address path, the "sph-" entries and the body. The secret is never logged.
class SphSignature {
public:
    using Entries = std::vector<std::pair<QString, QString>>;

    static constexpr const char* SIGNATURE_SCHEME = "SPH1";

    SphSignature(QString apiUrl, QString keyId, QString secret);

    /// The signature of a request; without an address the address line is left out.
    QString Create(const QString& method, const std::optional<QString>& address, const Entries& entries,
                   const QByteArray& body) const;
    /// The "sph-" entries sorted by key, each as "key-in-lower-case:value", one per line.
    static QString HeaderString(const Entries& entries);
    /// The address with the gateway's base removed, so that it begins with "/"; other addresses whole.
    QString AddressLine(const QString& address) const;

    /// The hosted form's address from a reply's "location"; none unless it is a path beginning with "/"
    /// that makes a well-formed absolute address with the base.
    std::optional<QString> FormAddress(const QString& location) const;
    /// One path segment or query value, percent-encoded so that it cannot change the address.
    static QString Encode(const QString& identifier);

    const QString& ApiUrl() const { return apiUrl_; }

private:
    QString apiUrl_;
    QString keyId_;
    QString secret_;
};

}  // namespace varnholm
