// The revocation half of CertificateManager: looking lists up and downloading them.
#include "services/http/CertificateManager.h"

#include "services/http/HttpLog.h"

namespace varnholm {
namespace {

bool IsWebAddress(const QString& url) {
    const QString scheme = QUrl(url).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

}  // namespace

bool CertificateManager::IsRevoked(const net::X509Certificate& certificate, const net::X509Certificate& issuer) {
    if (!certificate.HasCrlDistributionPoints()) {
        return false;
    }
    const QDateTime now = clock_.UtcNow();
    for (const QString& url : certificate.CrlDistributionPointUris()) {
        if (!IsWebAddress(url)) {
            continue;  // lists come only over http and https
        }
        enum class Found { Nothing, Outdated, Untrusted, Current } found = Found::Nothing;
        bool listed = false;
        std::optional<QString> fault;
        {
            const std::lock_guard lock(crlUpdateLock_);
            const auto cached = x509CrlCache_.find(url);
            if (cached != x509CrlCache_.end()) {
                const net::X509Crl& crl = cached->second;
                if (!crl.IsCurrentAt(now)) {
                    found = Found::Outdated;
                } else if ((fault = ListFault(crl, certificate, issuer))) {
                    found = Found::Untrusted;
                    x509CrlCache_.erase(cached);
                } else {
                    found = Found::Current;
                    listed = crl.Lists(certificate);
                }
            }
        }
        switch (found) {
        case Found::Current:
            if (listed) {
                return true;
            }
            break;
        case Found::Outdated:
            HttpLog::Info(QStringLiteral("CertificateManager IsRevoked: Updating CRL from: %1").arg(url));
            DownloadAndCacheCRL(url);
            break;
        case Found::Untrusted:
            HttpLog::Error(QStringLiteral("CertificateManager IsRevoked: CRL from %1 is not trusted, %2 - ignored")
                               .arg(url, *fault));
            DownloadAndCacheCRL(url);
            break;
        case Found::Nothing: DownloadAndCacheCRL(url); break;
        }
    }
    return false;
}

std::optional<QString> CertificateManager::ListFault(const net::X509Crl& crl, const net::X509Certificate& certificate,
                                                     const net::X509Certificate& issuer) {
    if (crl.IssuerDer() != certificate.IssuerDer() || crl.IssuerDer() != issuer.SubjectDer()) {
        return QStringLiteral("it is issued by another authority");
    }
    if (!issuer.MaySignRevocationLists()) {
        return QStringLiteral("its issuer may not sign revocation lists");
    }
    if (!crl.IsSignedBy(issuer)) {
        return QStringLiteral("it is not signed by the certificate's issuer");
    }
    if (crl.HasUnknownCriticalExtension()) {
        return QStringLiteral("it holds a critical extension that is not understood");
    }
    return std::nullopt;
}

void CertificateManager::DownloadAndCacheCRL(const QString& url) {
    if (!IsWebAddress(url)) {
        return;
    }
    {
        const std::lock_guard lock(crlUpdateLock_);
        if (x509CrlUpdateInProgress_.contains(url)) {
            HttpLog::Info(
                QStringLiteral("CertificateManager DownloadAndCacheCRL: CRL update already in progress for URL: %1 - "
                               "skipping")
                    .arg(url));
            return;
        }
        x509CrlUpdateInProgress_.insert(url);
        currentCrlRequest_ = url;
    }
    HttpLog::Info(QStringLiteral("CertificateManager DownloadAndCacheCRL: Downloading CRL from: %1").arg(url));
    net::HttpRequest request;
    request.url = QUrl(url);
    const auto sent = lists_.Send(std::move(request), [weak = weak_from_this(), url](const net::HttpResult& result) {
        if (const auto self = weak.lock()) {
            self->OnCrlDownloaded(url, result);
        }
    });
    if (!sent) {
        OnCrlDownloaded(url, net::HttpResult{});
    }
}

void CertificateManager::OnCrlDownloaded(const QString& url, const net::HttpResult& result) {
    const int status = result.response.statusCode;
    const bool successful =
        result.outcome == net::HttpOutcome::Finished && ((status >= 200 && status <= 299) || status == 304);
    const std::optional<net::X509Crl> crl = successful ? net::X509Crl::FromDer(result.response.body) : std::nullopt;
    {
        const std::lock_guard lock(crlUpdateLock_);
        if (crl) {
            x509CrlCache_.insert_or_assign(url, *crl);
        }
        x509CrlUpdateInProgress_.remove(url);
        currentCrlRequest_.reset();
    }
    if (crl) {
        HttpLog::Info(
            QStringLiteral("CertificateManager DownloadAndCacheCRL: Downloading CRL from %1 successful").arg(url));
    } else {
        HttpLog::Error(QStringLiteral("CertificateManager DownloadAndCacheCRL: CRL download from %1 failed").arg(url));
    }
}

std::optional<QString> CertificateManager::CurrentCRLRequest() const {
    const std::lock_guard lock(crlUpdateLock_);
    return currentCrlRequest_;
}

}  // namespace varnholm
