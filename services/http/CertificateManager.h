#pragma once

#include "platform/net/HttpClient.h"
#include "platform/net/ServerCertificateVerifier.h"
#include "platform/net/X509Certificate.h"
#include "platform/net/X509Crl.h"
#include "platform/net/X509TrustStore.h"
#include "platform/time/Clock.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace varnholm {

/// Decides whether an HTTPS server may be trusted. OpenSSL's own path validation decides the
/// chain over the authorities of the app's bundle, at the app clock's time; on top, a certificate
/// listed by a trusted revocation list is refused, and the leaf must name the host by OpenSSL's
/// host check. The stores are built at construction on the main thread; `IsValid`, `IsRevoked`
/// and `CheckServerIdentity` then run on the network thread, and revocation downloads complete
/// on the main thread. The clock's `UtcNow` is read on the network thread.
class CertificateManager final : public net::ServerCertificateVerifier,
                                 public std::enable_shared_from_this<CertificateManager> {
public:
    /// `pemData` is the authority bundle; `lists` fetches revocation lists. Create it with
    /// std::make_shared: downloads finish only while the manager lives.
    CertificateManager(QByteArray pemData, net::HttpSender lists, const Clock& clock);

    /// Builds the three stores from the bundle and reports an empty one.
    void Initialize();

    bool IsValid(const QUrl& serverUri, const std::vector<net::X509Certificate>& certificates) override;
    /// True when a trusted revocation list lists `certificate`: current, from `issuer`, signed
    /// with its key, an issuer that may sign lists, and no critical extension it cannot act on.
    /// Starts downloads of lists that are missing or not trusted; they serve later handshakes.
    bool IsRevoked(const net::X509Certificate& certificate, const net::X509Certificate& issuer);
    /// True when the certificate names the host (X509Certificate::NamesHost).
    bool CheckServerIdentity(const QString& targetHost, const net::X509Certificate& certificate);
    /// Starts one background download of a revocation list, unless one is already running.
    void DownloadAndCacheCRL(const QString& url);

    const std::vector<net::X509Certificate>& CACertificates() const { return caCertificates_; }
    const QSet<QByteArray>& CAPublicKeys() const { return caPubKeys_; }
    /// Keyed by the subject name's DER form.
    const std::map<QByteArray, net::X509Certificate>& CANameToCert() const { return caNameToCert_; }
    /// The address of the revocation-list download started last, while it runs.
    std::optional<QString> CurrentCRLRequest() const;

private:
    /// Writes the refusal line of the step that refused the chain.
    static void LogRefusal(const QString& uri, const net::PathVerdict& verdict);
    /// Why a cached list may not be believed for `certificate`; nothing when it may.
    static std::optional<QString> ListFault(const net::X509Crl& crl, const net::X509Certificate& certificate,
                                            const net::X509Certificate& issuer);
    void OnCrlDownloaded(const QString& url, const net::HttpResult& result);

    net::HttpSender lists_;
    const Clock& clock_;

    std::vector<net::X509Certificate> caCertificates_;
    QSet<QByteArray> caPubKeys_;
    std::map<QByteArray, net::X509Certificate> caNameToCert_;
    std::shared_ptr<const net::X509TrustStore> trustStore_;
    std::map<QString, net::X509Crl> x509CrlCache_;
    QSet<QString> x509CrlUpdateInProgress_;
    std::optional<QString> currentCrlRequest_;
    mutable std::mutex crlUpdateLock_;
    const QByteArray pemData_;
};

}  // namespace varnholm
