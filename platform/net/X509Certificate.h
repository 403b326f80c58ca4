#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

struct x509_st;

namespace varnholm::net {

/// A read-only X.509 certificate. Copies share one parsed certificate; safe to read from any
/// thread.
class X509Certificate {
public:
    /// Reads one DER structure; nothing when it is not a certificate.
    static std::optional<X509Certificate> FromDer(const QByteArray& der);
    /// Reads every certificate of a PEM text, in order; blocks that do not read are skipped.
    static std::vector<X509Certificate> ReadPemBundle(const QByteArray& pem);

    QByteArray ToDer() const;

    QDateTime NotBefore() const;
    QDateTime NotAfter() const;
    /// True when `utc` lies within the validity period, both ends included.
    bool IsValidAt(const QDateTime& utc) const;

    /// The DER SubjectPublicKeyInfo: two certificates hold the same key when these are equal.
    QByteArray PublicKey() const;
    /// The subject and issuer names as DER, for exact comparison.
    QByteArray SubjectDer() const;
    QByteArray IssuerDer() const;
    /// The names as text, most significant part last ("CN=host,O=Operator,C=FI").
    QString SubjectText() const;
    QString IssuerText() const;
    QByteArray SerialNumber() const;

    /// True when this certificate's signature verifies with `issuer`'s public key; otherwise
    /// `error` (when given) says why.
    bool IsSignedBy(const X509Certificate& issuer, QString* error = nullptr) const;

    /// True when its basic constraints mark it as a certificate authority.
    bool IsAuthority() const;
    /// The basic constraints' path length limit, when one is given.
    std::optional<int> PathLengthLimit() const;
    bool HasKeyUsage() const;
    /// True when the key usage extension allows signing certificates; false when it is absent.
    bool KeyUsageAllowsCertificateSigning() const;

    /// The alternative names that read as text, in order: DNS names, URIs, e-mail addresses, and
    /// IP addresses written out ("127.0.0.1", "::1").
    QStringList SubjectAlternativeNames() const;
    /// True when the certificate names revocation-list distribution points at all.
    bool HasCrlDistributionPoints() const;
    /// The URI names (general-name tag 6) of the distribution points given as full names, in order.
    QStringList CrlDistributionPointUris() const;

    /// For the platform layer: wraps an OpenSSL certificate, taking a reference of its own.
    static X509Certificate FromHandle(x509_st* certificate);
    x509_st* Handle() const { return certificate_.get(); }

private:
    explicit X509Certificate(std::shared_ptr<x509_st> certificate) : certificate_(std::move(certificate)) {}

    std::shared_ptr<x509_st> certificate_;
};

}  // namespace varnholm::net
