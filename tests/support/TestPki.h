#pragma once

#include "platform/net/X509Certificate.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <optional>
#include <vector>

namespace varnholm::test {

/// A certificate with its private key, made fresh by a test: no key is ever committed.
struct TestIdentity {
    std::shared_ptr<X509> certificate;
    std::shared_ptr<EVP_PKEY> key;

    QByteArray CertificatePem() const;
    net::X509Certificate Certificate() const;
};

/// An extension written as raw DER, for what the configuration syntax cannot say.
struct RawExtension {
    QByteArray oid;  // dotted, "1.3.6.1.4.1.99999.1"
    bool critical = false;
    QByteArray der;  // the extension's value
};

/// What a test certificate says about itself.
struct CertificateSpec {
    QString commonName;
    QStringList dnsNames;
    QStringList ipAddresses;
    bool authority = false;
    std::optional<int> pathLength;
    /// Absent: no key usage extension. True: may sign certificates and lists. False: signatures only.
    std::optional<bool> keyCertSign;
    QStringList crlUrls;
    /// More extensions in the configuration syntax, "name=value": "extendedKeyUsage=clientAuth".
    QStringList extensions;
    std::vector<RawExtension> rawExtensions;
    /// 1 makes a version 1 certificate, which carries no extensions at all.
    int version = 3;
    /// Defaults: one day ago until thirty days ahead, by the real clock.
    QDateTime notBefore;
    QDateTime notAfter;
};

/// What a test revocation list says beyond its entries.
struct CrlSpec {
    std::optional<QDateTime> nextUpdate;
    /// Default: an hour ago.
    QDateTime lastUpdate;
    bool unknownCriticalExtension = false;
};

/// Builds test authorities, leaves and revocation lists with OpenSSL. Version 3 certificates
/// carry key identifiers, as strict path validation requires.
class TestPki {
public:
    /// A self-signed authority.
    static TestIdentity CreateRoot(const QString& commonName);
    static TestIdentity SelfSigned(CertificateSpec spec);
    /// A certificate issued by `issuer`. With `forgingKey` the issuer's name is claimed but the
    /// signature is made with that other key.
    static TestIdentity Issue(const TestIdentity& issuer, CertificateSpec spec, EVP_PKEY* forgingKey = nullptr);
    /// An authority certificate issued by `issuer`, allowed to sign certificates.
    static TestIdentity IssueAuthority(const TestIdentity& issuer, const QString& commonName);
    /// A leaf for the given host names, issued by `issuer`.
    static TestIdentity IssueLeaf(const TestIdentity& issuer, const QStringList& dnsNames,
                                  const QStringList& crlUrls = {});

    /// A DER revocation list of `issuer` naming `revoked`; signed with `signingKey` when given.
    static QByteArray Crl(const TestIdentity& issuer, const std::vector<TestIdentity>& revoked,
                          std::optional<QDateTime> nextUpdate, EVP_PKEY* signingKey = nullptr);
    static QByteArray Crl(const TestIdentity& issuer, const std::vector<TestIdentity>& revoked, const CrlSpec& spec,
                          EVP_PKEY* signingKey = nullptr);

    static std::shared_ptr<EVP_PKEY> NewKey();
    /// PEM text of several certificates one after another, as an authority bundle holds them.
    static QByteArray Bundle(const std::vector<TestIdentity>& identities);
};

}  // namespace varnholm::test
