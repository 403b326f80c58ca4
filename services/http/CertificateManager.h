#pragma once

#include "platform/net/HttpClient.h"
#include "platform/net/ServerCertificateVerifier.h"
#include "platform/net/X509Certificate.h"
#include "platform/net/X509Crl.h"
#include "platform/time/Clock.h"

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace varnholm {

/// Decides whether an HTTPS server may be trusted: only the authorities of the app's bundle
/// anchor a chain, every signer in the chain must be an authority, dates and signatures must
/// hold, a certificate listed by a verified revocation list is refused, and the leaf must name
/// the host. The stores are built at construction on the main thread; `IsValid`, `IsRevoked`,
/// `CheckServerIdentity` and `Match` then run on the network thread, and revocation downloads
/// complete on the main thread. The clock's `UtcNow` is read on the network thread.
class CertificateManager final : public net::ServerCertificateVerifier,
                                 public std::enable_shared_from_this<CertificateManager> {
public:
    /// `pemData` is the authority bundle; `lists` fetches revocation lists. Create it with
    /// std::make_shared: downloads finish only while the manager lives.
    CertificateManager(QByteArray pemData, net::HttpSender lists, const Clock& clock);

    /// Builds the three stores from the bundle and reports an empty one.
    void Initialize();

    bool IsValid(const QUrl& serverUri, const std::vector<net::X509Certificate>& certificates) override;
    /// True when a current revocation list of `certificate`, signed by `issuer`, lists it. Starts
    /// downloads of lists that are missing or outdated; they serve later handshakes.
    bool IsRevoked(const net::X509Certificate& certificate, const net::X509Certificate& issuer);
    /// True when the certificate's alternative names or common name match the host.
    bool CheckServerIdentity(const QString& targetHost, const net::X509Certificate& certificate);
    /// Host-name match with one leading wildcard label or a wildcard after a prefix; cached.
    bool Match(const QString& hostname, const QString& pattern);
    /// Starts one background download of a revocation list, unless one is already running.
    void DownloadAndCacheCRL(const QString& url);

    const std::vector<net::X509Certificate>& CACertificates() const { return caCertificates_; }
    const QSet<QByteArray>& CAPublicKeys() const { return caPubKeys_; }
    /// Keyed by the subject name's DER form.
    const std::map<QByteArray, net::X509Certificate>& CANameToCert() const { return caNameToCert_; }
    /// The address of the revocation-list download started last, while it runs.
    std::optional<QString> CurrentCRLRequest() const;

private:
    bool ReturnAndCacheMatch(const QString& cacheKey, bool result);
    /// Why `signer`, presented at `index` of the chain, may not sign the certificate below it.
    static std::optional<QString> AuthorityFault(const net::X509Certificate& signer, std::size_t index);
    /// How the chain's last certificate is anchored: by being a bundled authority (no issuer),
    /// or by the bundled authority that issued it.
    struct Anchor {
        std::optional<net::X509Certificate> issuer;
    };
    std::optional<Anchor> FindAnchor(const QString& uri, const net::X509Certificate& last);
    void OnCrlDownloaded(const QString& url, const net::HttpResult& result);

    net::HttpSender lists_;
    const Clock& clock_;

    std::vector<net::X509Certificate> caCertificates_;
    QSet<QByteArray> caPubKeys_;
    std::map<QByteArray, net::X509Certificate> caNameToCert_;
    const QRegularExpression commonNameSearch_{QStringLiteral(R"(CN\s*=\s*([^,]*))")};
    QHash<QString, bool> matchCache_;
    std::map<QString, net::X509Crl> x509CrlCache_;
    QSet<QString> x509CrlUpdateInProgress_;
    std::optional<QString> currentCrlRequest_;
    mutable std::mutex crlUpdateLock_;
    std::mutex matchCacheLock_;
    const QByteArray pemData_;
};

}  // namespace varnholm
