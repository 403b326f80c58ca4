#include "services/http/CertificateManager.h"

#include "services/http/HttpLog.h"

namespace varnholm {

CertificateManager::CertificateManager(QByteArray pemData, net::HttpSender lists, const Clock& clock)
    : lists_(std::move(lists)), clock_(clock), pemData_(std::move(pemData)) {
    Initialize();
}

void CertificateManager::Initialize() {
    caCertificates_ = net::X509Certificate::ReadPemBundle(pemData_);
    caPubKeys_.clear();
    caNameToCert_.clear();
    for (const net::X509Certificate& certificate : caCertificates_) {
        caPubKeys_.insert(certificate.PublicKey());
        caNameToCert_.insert_or_assign(certificate.SubjectDer(), certificate);
    }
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
    const auto broken = [&](const QString& why) {
        HttpLog::Error(
            QStringLiteral("CertificateManager IsValid: Validation error - Certificate chain is broken for URI: %1 - "
                           "Exception: %2")
                .arg(uri, why));
        return false;
    };
    const auto expired = [&] {
        HttpLog::Error(
            QStringLiteral("CertificateManager IsValid: Validation error - Certificate has expired for URI: %1")
                .arg(uri));
        return false;
    };
    if (certificates.empty()) {
        return broken(QStringLiteral("the server presented no certificate"));
    }
    const QDateTime now = clock_.UtcNow();
    for (std::size_t k = 0; k + 1 < certificates.size(); ++k) {
        if (!certificates[k].IsValidAt(now)) {
            return expired();
        }
        QString error;
        if (!certificates[k].IsSignedBy(certificates[k + 1], &error)) {
            return broken(error);
        }
        if (const std::optional<QString> fault = AuthorityFault(certificates[k + 1], k + 1)) {
            return broken(*fault);
        }
    }
    const net::X509Certificate& last = certificates.back();
    if (!last.IsValidAt(now)) {
        return expired();
    }
    const std::optional<Anchor> anchor = FindAnchor(uri, last);
    if (!anchor) {
        return false;
    }
    // Only a chain that is anchored in the bundle is worth asking its issuers about. The last
    // certificate is asked about too when a bundled authority issued it: else a server could
    // skip the check by sending its leaf alone.
    for (std::size_t k = 0; k < certificates.size(); ++k) {
        const bool isLast = k + 1 == certificates.size();
        if (isLast && !anchor->issuer) {
            break;  // the bundled authority itself
        }
        const net::X509Certificate& issuer = isLast ? *anchor->issuer : certificates[k + 1];
        if (IsRevoked(certificates[k], issuer)) {
            HttpLog::Error(
                QStringLiteral("CertificateManager IsValid: Validation error - Certificate is revoked for URI: %1")
                    .arg(uri));
            return false;
        }
    }
    if (!CheckServerIdentity(serverUri.host(QUrl::FullyEncoded), certificates.front())) {
        HttpLog::Error(
            QStringLiteral(
                "CertificateManager IsValid: Validation error - Server identity validation failed for URI: %1")
                .arg(uri));
        return false;
    }
    return true;
}

std::optional<QString> CertificateManager::AuthorityFault(const net::X509Certificate& signer, std::size_t index) {
    if (!signer.IsAuthority()) {
        return QStringLiteral("certificate %1 signs another but is not a certificate authority").arg(index);
    }
    if (signer.HasKeyUsage() && !signer.KeyUsageAllowsCertificateSigning()) {
        return QStringLiteral("certificate %1 signs another but its key usage forbids signing certificates").arg(index);
    }
    // Below the signer at `index` stand the authorities at 1 .. index - 1 and the leaf.
    const std::optional<int> limit = signer.PathLengthLimit();
    if (limit && std::size_t(*limit) < index - 1) {
        return QStringLiteral("certificate %1 allows %2 authorities below it, the chain has %3")
            .arg(index)
            .arg(*limit)
            .arg(index - 1);
    }
    return std::nullopt;
}

std::optional<CertificateManager::Anchor> CertificateManager::FindAnchor(const QString& uri,
                                                                         const net::X509Certificate& last) {
    if (caPubKeys_.contains(last.PublicKey())) {
        return Anchor{};
    }
    const auto trusted = caNameToCert_.find(last.IssuerDer());
    if (trusted == caNameToCert_.end()) {
        HttpLog::Error(
            QStringLiteral("CertificateManager IsValid: Validation error - Root certificate not found in the "
                           "trusted CA certificates for URI: %1")
                .arg(uri));
        return std::nullopt;
    }
    QString error;
    if (!last.IsSignedBy(trusted->second, &error)) {
        HttpLog::Error(QStringLiteral("CertificateManager IsValid: Validation error - Root certificate verification "
                                      "failed for URI: %1 - Exception: %2")
                           .arg(uri, error));
        return std::nullopt;
    }
    return Anchor{trusted->second};
}

bool CertificateManager::CheckServerIdentity(const QString& targetHost, const net::X509Certificate& certificate) {
    for (const QString& name : certificate.SubjectAlternativeNames()) {
        if (Match(targetHost, name)) {
            return true;
        }
    }
    QString commonName;
    QRegularExpressionMatchIterator matches = commonNameSearch_.globalMatch(certificate.SubjectText());
    int count = 0;
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (++count == 1) {
            commonName = match.captured(1);
        }
    }
    if (count != 1) {
        commonName.clear();
    }
    if (Match(targetHost, commonName)) {
        return true;
    }
    HttpLog::Error(QStringLiteral("CertificateManager IsValid: Validation error - Invalid domain name"));
    return false;
}

bool CertificateManager::Match(const QString& hostname, const QString& pattern) {
    const QString cacheKey = QStringLiteral("hostname:%1pattern:%2").arg(hostname, pattern);
    {
        const std::lock_guard lock(matchCacheLock_);
        const auto cached = matchCache_.constFind(cacheKey);
        if (cached != matchCache_.constEnd()) {
            return *cached;
        }
    }
    const qsizetype star = pattern.indexOf(QLatin1Char('*'));
    if (star < 0) {
        return ReturnAndCacheMatch(cacheKey, hostname.compare(pattern, Qt::CaseInsensitive) == 0);
    }
    const bool starEndsLabel = star == pattern.size() - 1 || pattern.at(star + 1) == QLatin1Char('.');
    if (!starEndsLabel || pattern.indexOf(QLatin1Char('*'), star + 1) >= 0) {
        return ReturnAndCacheMatch(cacheKey, false);
    }
    const QString suffix = pattern.mid(star + 1);
    if (hostname.size() <= suffix.size() || !hostname.endsWith(suffix, Qt::CaseInsensitive)) {
        return ReturnAndCacheMatch(cacheKey, false);
    }
    if (star > 0) {
        return ReturnAndCacheMatch(cacheKey, hostname.startsWith(pattern.left(star), Qt::CaseInsensitive));
    }
    // A leading star stands for exactly one label: the host's first dot must belong to the suffix.
    const qsizetype firstDot = hostname.indexOf(QLatin1Char('.'));
    return ReturnAndCacheMatch(cacheKey, firstDot < 0 || firstDot >= hostname.size() - suffix.size());
}

bool CertificateManager::ReturnAndCacheMatch(const QString& cacheKey, bool result) {
    const std::lock_guard lock(matchCacheLock_);
    matchCache_.insert(cacheKey, result);
    return result;
}

}  // namespace varnholm
