#pragma once

#include <QByteArray>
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

    /// The DER SubjectPublicKeyInfo: two certificates hold the same key when these are equal.
    QByteArray PublicKey() const;
    /// The subject and issuer names as DER, for exact comparison.
    QByteArray SubjectDer() const;
    QByteArray IssuerDer() const;
    /// The names as text, most significant part last ("CN=host,O=Operator,C=FI").
    QString SubjectText() const;
    QString IssuerText() const;
    QByteArray SerialNumber() const;

    bool HasKeyUsage() const;
    /// True when the key may sign revocation lists: no key usage extension, or one that allows it.
    bool MaySignRevocationLists() const;

    /// True when the certificate names `host`, by OpenSSL's rules: an address only against the
    /// address entries; a name against the DNS entries when there are any, else the common name;
    /// a wildcard only as the whole leftmost label, over at least two more labels. An alternative
    /// name extension that does not read names nothing.
    bool NamesHost(const QString& host) const;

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
