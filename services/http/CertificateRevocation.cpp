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
        enum class Found { Nothing, Outdated, Forged, Current } found = Found::Nothing;
        bool listed = false;
        {
            const std::lock_guard lock(crlUpdateLock_);
            const auto cached = x509CrlCache_.find(url);
            if (cached != x509CrlCache_.end()) {
                const net::X509Crl& crl = cached->second;
                const std::optional<QDateTime> nextUpdate = crl.NextUpdate();
                if (!nextUpdate || *nextUpdate < now) {
                    found = Found::Outdated;
                } else if (crl.IssuerDer() != certificate.IssuerDer() || !crl.IsSignedBy(issuer)) {
                    found = Found::Forged;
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
        case Found::Forged:
            HttpLog::Error(
                QStringLiteral("CertificateManager IsRevoked: CRL from %1 is not signed by the certificate's "
                               "issuer - ignored")
                    .arg(url));
            DownloadAndCacheCRL(url);
            break;
        case Found::Nothing: DownloadAndCacheCRL(url); break;
        }
    }
    return false;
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
