/*
 * Builds the text to be signed from method, address, "sph-" entries and body, and turns it into
 * the signature value with a keyed SHA-256 hash. Both sides must build the same text byte for
 * byte, so order, letter case and line breaks all matter. The same base address that is cut off
 * for signing is put in front of a reply's location to form the hosted page's address.
 */
#include "account/gateway/SphSignature.h"

#include <QMessageAuthenticationCode>
#include <QUrl>

#include <algorithm>

namespace varnholm {

SphSignature::SphSignature(QString apiUrl, QString keyId, QString secret)
    : apiUrl_(std::move(apiUrl)), keyId_(std::move(keyId)), secret_(std::move(secret)) {}

QString SphSignature::HeaderString(const Entries& entries) {
    Entries sorted;
    for (const auto& entry : entries) {
        if (entry.first.startsWith(QStringLiteral("sph-"), Qt::CaseInsensitive)) {
            sorted.push_back(entry);
        }
    }
    // A stable sort keeps entries with equal keys in the caller's order, so the same input gives
    // the same text.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList lines;
    for (const auto& [key, value] : sorted) {
        lines.push_back(key.toLower() + QLatin1Char(':') + value);
    }
    return lines.join(QLatin1Char('\n'));
}

QString SphSignature::AddressLine(const QString& address) const {
    // With base B, B + "/a/5" gives "/a/5". The comparison is by plain text, so a different letter
    // case in the host leaves the address whole.
    return address.startsWith(apiUrl_) ? address.mid(apiUrl_.size()) : address;
}

QString SphSignature::Create(const QString& method, const std::optional<QString>& address, const Entries& entries,
                             const QByteArray& body) const {
    QString text = method.toUpper() + QLatin1Char('\n');
    if (address) {
        text += AddressLine(*address) + QLatin1Char('\n');
    }
    // The line break after the entries is added even when there are none, which leaves an empty
    // line before the body. Whitespace around the body is trimmed and does not affect the
    // signature.
    text += HeaderString(entries) + QLatin1Char('\n') + QString::fromUtf8(body).trimmed();
    const QByteArray digest =
        QMessageAuthenticationCode::hash(text.toUtf8(), secret_.toUtf8(), QCryptographicHash::Sha256).toHex();
    // Filling all three places in one call keeps a key id that contains "%3" from being
    // substituted again.
    return QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(SIGNATURE_SCHEME), keyId_, QString::fromLatin1(digest));
}

std::optional<QString> SphSignature::FormAddress(const QString& location) const {
    // A location such as "@evil.example/x" would move the form to another host.
    if (!location.startsWith(QLatin1Char('/'))) {
        return std::nullopt;
    }
    const QString address = apiUrl_ + location;
    const QUrl url(address, QUrl::StrictMode);
    // An empty base fails here, because "/x" alone is a relative address without a host.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        return std::nullopt;
    }
    return address;
}

QString SphSignature::Encode(const QString& identifier) {
    // A slash is encoded too: "a/b" becomes "a%2Fb" and stays one segment.
    return QString::fromLatin1(QUrl::toPercentEncoding(identifier));
}

}  // namespace varnholm
