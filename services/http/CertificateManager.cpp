/*
 * Builds the authority stores from a PEM bundle and judges server certificates against them.
 * IsValid runs three checks in a fixed order, chain, revocation, host name, and the first failure
 * logs its reason and refuses the server. The order matters because the revocation step takes each
 * issuer from the path the chain check has built.
 */
#include "services/http/CertificateManager.h"

#include "services/http/HttpLog.h"

namespace varnholm {

CertificateManager::CertificateManager(QByteArray pemData, net::HttpSender lists, const Clock& clock)
    : lists_(std::move(lists)), clock_(clock), pemData_(std::move(pemData)) {
    // Runs in the body because it parses `pemData_`, which is the last member to be initialised.
    Initialize();
}

void CertificateManager::Initialize() {
    caCertificates_ = net::X509Certificate::ReadPemBundle(pemData_);
    // Cleared first so that another run replaces the entries instead of adding to them.
    caPubKeys_.clear();
    caNameToCert_.clear();
    for (const net::X509Certificate& certificate : caCertificates_) {
        caPubKeys_.insert(certificate.PublicKey());
        // On a shared subject name the last certificate wins. Two authorities with one name but
        // different keys give counts of 2, 2 and 1 in the log below; the trust store still gets
        // both.
        caNameToCert_.insert_or_assign(certificate.SubjectDer(), certificate);
    }
    trustStore_ = std::make_shared<const net::X509TrustStore>(caCertificates_);
    // An empty bundle is only logged. Construction goes on with a trust store that holds no
    // authority.
    if (caCertificates_.empty() || caPubKeys_.isEmpty() || caNameToCert_.empty()) {
        HttpLog::Error(QStringLiteral("CertificateManager Initialize: Failed to initialize certificate stores"));
    }
    HttpLog::Info(QStringLiteral("CertificateManager Initialize: CACertificates count %1").arg(caCertificates_.size()));
    HttpLog::Info(
        QStringLiteral("CertificateManager Initialize: CACertificate pub keys count %1").arg(caPubKeys_.size()));
    HttpLog::Info(
        QStringLiteral("CertificateManager Initialize: CANameToCert keys count %1").arg(caNameToCert_.size()));
}

bool CertificateManager::IsValid(const QUrl& serverUri, const std::vector<net::X509Certificate>& certificates) {
    const QString uri = serverUri.toString();
    const net::PathVerdict verdict = trustStore_->Verify(certificates, clock_.UtcNow());
    if (verdict.fault != net::PathFault::None) {
        LogRefusal(uri, verdict);
        return false;
    }
    // The path OpenSSL built ends in the bundled authority, whose own revocation is not asked
    // about; every certificate below it is asked about with the issuer the path gives it.
    for (std::size_t k = 0; k + 1 < verdict.path.size(); ++k) {
        if (IsRevoked(verdict.path[k], verdict.path[k + 1])) {
            HttpLog::Error(
                QStringLiteral("CertificateManager IsValid: Validation error - Certificate is revoked for URI: %1")
                    .arg(uri));
            return false;
        }
    }
    // FullyEncoded yields the ASCII form of an international host name, the form certificates
    // carry.
    if (!CheckServerIdentity(serverUri.host(QUrl::FullyEncoded), certificates.front())) {
        HttpLog::Error(
            QStringLiteral(
                "CertificateManager IsValid: Validation error - Server identity validation failed for URI: %1")
                .arg(uri));
        return false;
    }
    return true;
}

void CertificateManager::LogRefusal(const QString& uri, const net::PathVerdict& verdict) {
    switch (verdict.fault) {
    case net::PathFault::None: return;
    case net::PathFault::RootNotFound:
        HttpLog::Error(
            QStringLiteral("CertificateManager IsValid: Validation error - Root certificate not found in the "
                           "trusted CA certificates for URI: %1")
                .arg(uri));
        return;
    case net::PathFault::RootVerificationFailed:
        // Both values go into one arg call on purpose: with chained calls, a "%2F" inside the
        // address would be taken for the second placeholder.
        HttpLog::Error(QStringLiteral("CertificateManager IsValid: Validation error - Root certificate verification "
                                      "failed for URI: %1 - Exception: %2")
                           .arg(uri, verdict.reason));
        return;
    case net::PathFault::Broken:
        HttpLog::Error(
            QStringLiteral("CertificateManager IsValid: Validation error - Certificate chain is broken for URI: %1 - "
                           "Exception: %2")
                .arg(uri, verdict.reason));
        return;
    case net::PathFault::Expired:
        HttpLog::Error(
            QStringLiteral("CertificateManager IsValid: Validation error - Certificate has expired for URI: %1")
                .arg(uri));
        return;
    }
}

// Logs without the host; IsValid adds a second line with the address.
bool CertificateManager::CheckServerIdentity(const QString& targetHost, const net::X509Certificate& certificate) {
    if (certificate.NamesHost(targetHost)) {
        return true;
    }
    HttpLog::Error(QStringLiteral("CertificateManager IsValid: Validation error - Invalid domain name"));
    return false;
}

}  // namespace varnholm
