#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

using X509 = struct x509_st;
using EVP_PKEY = struct evp_pkey_st;

namespace varnholm::sandbox {

/// A certificate authority made fresh at every start, and the server certificate it signs for
/// 127.0.0.1 and localhost. Nothing of it is ever written to the repository; the app trusts it
/// through the PEM file that the sandbox writes beside its settings.
class Authority {
public:
    /// `crlUrl` goes into the server certificate's distribution point; `now` anchors validity.
    Authority(const QString& crlUrl, const QDateTime& now);
    ~Authority();
    Authority(const Authority&) = delete;
    Authority& operator=(const Authority&) = delete;

    /// The authority's certificate as PEM, the one file the app needs to trust the sandbox.
    QByteArray CertificatePem() const;
    /// The server certificate as PEM.
    QByteArray ServerCertificatePem() const;

    /// Handles for the TLS server; owned by this object.
    X509* ServerCertificate() const { return serverCert_.get(); }
    EVP_PKEY* ServerKey() const { return serverKey_.get(); }

    /// Adds the server certificate to the revocation list.
    void RevokeServerCertificate(const QDateTime& when);
    /// The revocation list in DER, signed by the authority, issued at `now` and due a week later.
    QByteArray RevocationListDer(const QDateTime& now) const;

private:
    struct KeyDeleter {
        void operator()(EVP_PKEY* key) const;
    };
    struct CertDeleter {
        void operator()(X509* cert) const;
    };
    struct Revoked {
        long serial;
        QDateTime when;
    };

    std::unique_ptr<EVP_PKEY, KeyDeleter> caKey_;
    std::unique_ptr<X509, CertDeleter> caCert_;
    std::unique_ptr<EVP_PKEY, KeyDeleter> serverKey_;
    std::unique_ptr<X509, CertDeleter> serverCert_;
    long serverSerial_ = 0;
    mutable std::mutex mutex_;
    std::vector<Revoked> revoked_;
};

}  // namespace varnholm::sandbox
