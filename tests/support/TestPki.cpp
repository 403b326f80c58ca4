/*
 * Makes X.509 certificates and revocation lists in memory with OpenSSL, signed with P-256 keys
 * that are generated during the run. The certificate makers of TestPki fill in a CertificateSpec,
 * or pass one through, and hand it to Build, which creates the key, sets the fields, adds the
 * extensions and signs last, because the signature covers what was written before it. Crl follows
 * the same order for lists and shares the time and raw extension helpers. A failed step that is
 * checked throws through Require, and the state shared between calls is the serial counter.
 */
#include "tests/support/TestPki.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <stdexcept>

namespace varnholm::test {
namespace {

// Counts up through the whole process, so certificates built in one run differ in serial number.
// Crl lists revoked certificates by serial alone, and a repeated serial would revoke its namesake
// from the same issuer too.
std::atomic<long> nextSerial{1000};

void Require(bool condition, const char* what) {
    if (!condition) {
        throw std::runtime_error(what);
    }
}

// OpenSSL allocates the time because the first argument is null, and the pointer frees it. The
// callers' set1 functions copy it, so a temporary is enough for them.
std::shared_ptr<ASN1_TIME> Time(const QDateTime& when) {
    return std::shared_ptr<ASN1_TIME>(ASN1_TIME_set(nullptr, time_t(when.toSecsSinceEpoch())), ASN1_TIME_free);
}

void AddExtension(X509* certificate, X509* issuer, int nid, const QString& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Both certificates go in because some values are computed from them: "hash" reads the
    // subject's public key, "keyid:always" the issuer's key identifier.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.toUtf8().constData());
    Require(extension != nullptr, "extension");
    // The certificate stores a copy, so the extension is still ours to free. The -1 appends it
    // after those already present.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

void AddConfigured(X509* certificate, X509* issuer, const QString& line) {
    // Splits at the first equals sign, so the value may contain more of them:
    // "extendedKeyUsage=clientAuth" gives the name "extendedKeyUsage" and the value "clientAuth".
    // The name must be one of OpenSSL's short names.
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    const int nid = OBJ_sn2nid(line.left(equals).toUtf8().constData());
    Require(nid != NID_undef, "extension name");
    AddExtension(certificate, issuer, nid, line.mid(equals + 1));
}

std::shared_ptr<X509_EXTENSION> RawExtensionOf(const RawExtension& raw) {
    // The 1 accepts the dotted number form only, not a registered name.
    const std::shared_ptr<ASN1_OBJECT> oid(OBJ_txt2obj(raw.oid.constData(), 1), ASN1_OBJECT_free);
    const std::shared_ptr<ASN1_OCTET_STRING> value(ASN1_OCTET_STRING_new(), ASN1_OCTET_STRING_free);
    Require(oid && value, "raw extension");
    ASN1_OCTET_STRING_set(value.get(), reinterpret_cast<const unsigned char*>(raw.der.constData()),
                          int(raw.der.size()));
    // Copies the identifier and the value, which is why both locals can free their own on return.
    X509_EXTENSION* extension = X509_EXTENSION_create_by_OBJ(nullptr, oid.get(), raw.critical ? 1 : 0, value.get());
    Require(extension != nullptr, "raw extension");
    return std::shared_ptr<X509_EXTENSION>(extension, X509_EXTENSION_free);
}

// The organisation is the same for each certificate, so the common name alone tells issuer and
// subject apart. An issued certificate that repeats its issuer's common name looks self-issued.
void SetName(X509_NAME* name, const QString& commonName) {
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("Varnholm Test"), -1,
                               -1, 0);
    const QByteArray cn = commonName.toUtf8();
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cn.constData()), -1,
                               -1, 0);
}

// Needs the public key and the names already set on the certificate. For a self-signed one, both
// pointers are the same object.
void AddExtensions(X509* certificate, X509* issuerCertificate, const CertificateSpec& spec) {
    if (spec.authority) {
        // A path length of 0 is still a set value and gives "critical,CA:TRUE,pathlen:0", which
        // allows no further authority below this one. Without `authority` the path length is
        // ignored.
        const QString constraints = spec.pathLength
                                        ? QStringLiteral("critical,CA:TRUE,pathlen:%1").arg(*spec.pathLength)
                                        : QStringLiteral("critical,CA:TRUE");
        AddExtension(certificate, issuerCertificate, NID_basic_constraints, constraints);
    } else {
        AddExtension(certificate, issuerCertificate, NID_basic_constraints, QStringLiteral("critical,CA:FALSE"));
    }
    // Tests first whether a usage was given and then which, so an explicit false still writes the
    // extension.
    if (spec.keyCertSign) {
        AddExtension(certificate, issuerCertificate, NID_key_usage,
                     *spec.keyCertSign ? QStringLiteral("critical,keyCertSign,cRLSign,digitalSignature")
                                       : QStringLiteral("critical,digitalSignature,keyEncipherment"));
    }
    if (!spec.dnsNames.isEmpty() || !spec.ipAddresses.isEmpty()) {
        QStringList names;
        for (const QString& dns : spec.dnsNames) {
            names.append(QStringLiteral("DNS:") + dns);
        }
        for (const QString& ip : spec.ipAddresses) {
            names.append(QStringLiteral("IP:") + ip);
        }
        AddExtension(certificate, issuerCertificate, NID_subject_alt_name, names.join(QLatin1Char(',')));
    }
    if (!spec.crlUrls.isEmpty()) {
        QStringList points;
        for (const QString& url : spec.crlUrls) {
            points.append(QStringLiteral("URI:") + url);
        }
        AddExtension(certificate, issuerCertificate, NID_crl_distribution_points, points.join(QLatin1Char(',')));
    }
    // Certificates issued under this one later copy this identifier, so it has to be there before
    // they are built.
    AddExtension(certificate, issuerCertificate, NID_subject_key_identifier, QStringLiteral("hash"));
    // An issuer without a key identifier (a version 1 certificate) can be named by none.
    if (issuerCertificate != certificate && X509_get0_subject_key_id(issuerCertificate)) {
        // With "always", OpenSSL fails if the issuer has no identifier, and AddExtension would
        // throw. The condition above keeps version 1 issuers away from that.
        AddExtension(certificate, issuerCertificate, NID_authority_key_identifier, QStringLiteral("keyid:always"));
    }
    // These are appended and replace nothing, so naming an extension that was written above puts
    // it in the certificate twice.
    for (const QString& line : spec.extensions) {
        AddConfigured(certificate, issuerCertificate, line);
    }
    for (const RawExtension& raw : spec.rawExtensions) {
        X509_add_ext(certificate, RawExtensionOf(raw).get(), -1);
    }
}

// Without an issuer the certificate is self-signed.
TestIdentity Build(const TestIdentity* issuer, const CertificateSpec& spec, EVP_PKEY* signingKey) {
    TestIdentity identity;
    identity.key = TestPki::NewKey();
    identity.certificate = std::shared_ptr<X509>(X509_new(), X509_free);
    X509* certificate = identity.certificate.get();
    // The encoded version counts from zero, so version 3 is stored as 2.
    X509_set_version(certificate, spec.version - 1);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), nextSerial++);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    X509_set1_notBefore(certificate, Time(spec.notBefore.isValid() ? spec.notBefore : now.addDays(-1)).get());
    X509_set1_notAfter(certificate, Time(spec.notAfter.isValid() ? spec.notAfter : now.addDays(30)).get());
    X509_set_pubkey(certificate, identity.key.get());
    // Comes before the issuer name is set, because a self-signed certificate takes that name from
    // its own subject.
    SetName(X509_get_subject_name(certificate), spec.commonName);
    X509* issuerCertificate = issuer ? issuer->certificate.get() : certificate;
    X509_set_issuer_name(certificate, X509_get_subject_name(issuerCertificate));

    if (spec.version >= 3) {
        AddExtensions(certificate, issuerCertificate, spec);
    }
    // A given signing key wins over the issuer's key, and that over the certificate's own. The
    // issuer's name and key identifier stay as they were, so a forged certificate differs from a
    // genuine one in its signature.
    EVP_PKEY* key = signingKey ? signingKey : (issuer ? issuer->key.get() : identity.key.get());
    Require(X509_sign(certificate, key, EVP_sha256()) > 0, "sign");
    return identity;
}

}  // namespace

QByteArray TestIdentity::CertificatePem() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> output(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(output.get(), certificate.get());
    char* data = nullptr;
    // The buffer belongs to the BIO, so the returned array copies it before the BIO is freed.
    const long length = BIO_get_mem_data(output.get(), &data);
    return QByteArray(data, int(length));
}

net::X509Certificate TestIdentity::Certificate() const {
    return net::X509Certificate::FromHandle(certificate.get());
}

std::shared_ptr<EVP_PKEY> TestPki::NewKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Require(key != nullptr, "key");
    return std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free);
}

TestIdentity TestPki::CreateRoot(const QString& commonName) {
    CertificateSpec spec;
    spec.commonName = commonName;
    spec.authority = true;
    spec.keyCertSign = true;
    // Outlasts the thirty days that issued certificates get by default, so a root does not expire
    // before them.
    spec.notAfter = QDateTime::currentDateTimeUtc().addYears(5);
    return Build(nullptr, spec, nullptr);
}

TestIdentity TestPki::SelfSigned(CertificateSpec spec) {
    return Build(nullptr, spec, nullptr);
}

TestIdentity TestPki::Issue(const TestIdentity& issuer, CertificateSpec spec, EVP_PKEY* forgingKey) {
    return Build(&issuer, spec, forgingKey);
}

TestIdentity TestPki::IssueAuthority(const TestIdentity& issuer, const QString& commonName) {
    CertificateSpec spec;
    spec.commonName = commonName;
    spec.authority = true;
    spec.keyCertSign = true;
    return Build(&issuer, spec, nullptr);
}

TestIdentity TestPki::IssueLeaf(const TestIdentity& issuer, const QStringList& dnsNames, const QStringList& crlUrls) {
    CertificateSpec spec;
    // An empty list gives the common name "leaf" and no alternative names.
    spec.commonName = dnsNames.value(0, QStringLiteral("leaf"));
    spec.dnsNames = dnsNames;
    spec.keyCertSign = false;
    spec.crlUrls = crlUrls;
    return Build(&issuer, spec, nullptr);
}

QByteArray TestPki::Crl(const TestIdentity& issuer, const std::vector<TestIdentity>& revoked,
                        std::optional<QDateTime> nextUpdate, EVP_PKEY* signingKey) {
    CrlSpec spec;
    spec.nextUpdate = nextUpdate;
    return Crl(issuer, revoked, spec, signingKey);
}

QByteArray TestPki::Crl(const TestIdentity& issuer, const std::vector<TestIdentity>& revoked, const CrlSpec& spec,
                        EVP_PKEY* signingKey) {
    const std::shared_ptr<X509_CRL> crl(X509_CRL_new(), X509_CRL_free);
    // The value 1 means version 2, which a list needs to carry extensions.
    X509_CRL_set_version(crl.get(), 1);
    X509_CRL_set_issuer_name(crl.get(), X509_get_subject_name(issuer.certificate.get()));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    X509_CRL_set1_lastUpdate(crl.get(), Time(spec.lastUpdate.isValid() ? spec.lastUpdate : now.addSecs(-3600)).get());
    if (spec.nextUpdate) {
        X509_CRL_set1_nextUpdate(crl.get(), Time(*spec.nextUpdate).get());
    }
    if (spec.unknownCriticalExtension) {
        // A verifier must not rely on a list with a critical extension it does not know. The
        // explicit length keeps the zero byte, where a plain C string would end.
        const RawExtension unknown{"1.3.6.1.4.1.99999.7", true, QByteArray("\x05\x00", 2)};
        X509_CRL_add_ext(crl.get(), RawExtensionOf(unknown).get(), -1);
    }
    for (const TestIdentity& identity : revoked) {
        X509_REVOKED* entry = X509_REVOKED_new();
        X509_REVOKED_set_serialNumber(entry, X509_get_serialNumber(identity.certificate.get()));
        X509_REVOKED_set_revocationDate(entry, Time(now.addSecs(-60)).get());
        // The list takes ownership of the entry here, so it must not be freed separately.
        X509_CRL_add0_revoked(crl.get(), entry);
    }
    // Sorts the entries by serial number, before signing because their order is part of the signed
    // bytes.
    X509_CRL_sort(crl.get());
    Require(X509_CRL_sign(crl.get(), signingKey ? signingKey : issuer.key.get(), EVP_sha256()) > 0, "sign list");
    unsigned char* data = nullptr;
    // Given a null pointer, OpenSSL allocates the output itself; it is copied and then released
    // with OpenSSL's own free.
    const int length = i2d_X509_CRL(crl.get(), &data);
    QByteArray der(reinterpret_cast<const char*>(data), length);
    OPENSSL_free(data);
    return der;
}

QByteArray TestPki::Bundle(const std::vector<TestIdentity>& identities) {
    QByteArray pem;
    for (const TestIdentity& identity : identities) {
        pem += identity.CertificatePem();
    }
    return pem;
}

}  // namespace varnholm::test
