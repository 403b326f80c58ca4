#include "tools/sandbox/Authority.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace varnholm::sandbox {
namespace {

// Validity is generous on both sides so that tests may set the sandbox clock far from today.
constexpr long kValidityMargin = 3L * 365 * 24 * 3600;

void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("sandbox authority: ") + what);
    }
}

EVP_PKEY* NewKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Check(key != nullptr, "cannot generate a key");
    return key;
}

long RandomSerial() {
    unsigned char bytes[4];
    Check(RAND_bytes(bytes, sizeof bytes) == 1, "no random bytes");
    return 1 + ((static_cast<long>(bytes[0] & 0x7f) << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]);
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension != nullptr, "bad extension");
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

void SetName(X509_NAME* name, const char* commonName) {
    X509_NAME_add_entry_by_txt(name, "C", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("FI"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>("Varnholm Airport Sandbox"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                               0);
}

X509* NewCertificate(long serial, EVP_PKEY* key, const QDateTime& now) {
    X509* cert = X509_new();
    Check(cert != nullptr, "no certificate");
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    time_t anchor = static_cast<time_t>(now.toSecsSinceEpoch());
    X509_time_adj_ex(X509_getm_notBefore(cert), 0, -kValidityMargin, &anchor);
    X509_time_adj_ex(X509_getm_notAfter(cert), 0, kValidityMargin, &anchor);
    X509_set_pubkey(cert, key);
    return cert;
}

QByteArray ToPem(X509* cert) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    QByteArray pem(data, static_cast<int>(size));
    BIO_free(bio);
    return pem;
}

}  // namespace

void Authority::KeyDeleter::operator()(EVP_PKEY* key) const {
    EVP_PKEY_free(key);
}

void Authority::CertDeleter::operator()(X509* cert) const {
    X509_free(cert);
}

Authority::Authority(const QString& crlUrl, const QDateTime& now) {
    // Anchor validity on the earlier of the two clocks so both the sandbox's and the machine's "now" fit.
    const QDateTime system = QDateTime::currentDateTimeUtc();
    const QDateTime anchor = now.isValid() && now < system ? now : system;

    caKey_.reset(NewKey());
    caCert_.reset(NewCertificate(RandomSerial(), caKey_.get(), anchor));
    SetName(X509_get_subject_name(caCert_.get()), "Varnholm Sandbox Authority");
    X509_set_issuer_name(caCert_.get(), X509_get_subject_name(caCert_.get()));
    AddExtension(caCert_.get(), caCert_.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    AddExtension(caCert_.get(), caCert_.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(caCert_.get(), caCert_.get(), NID_subject_key_identifier, "hash");
    Check(X509_sign(caCert_.get(), caKey_.get(), EVP_sha256()) > 0, "cannot sign the authority");

    serverKey_.reset(NewKey());
    serverSerial_ = RandomSerial();
    serverCert_.reset(NewCertificate(serverSerial_, serverKey_.get(), anchor));
    SetName(X509_get_subject_name(serverCert_.get()), "localhost");
    X509_set_issuer_name(serverCert_.get(), X509_get_subject_name(caCert_.get()));
    AddExtension(serverCert_.get(), caCert_.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(serverCert_.get(), caCert_.get(), NID_key_usage, "critical,digitalSignature");
    AddExtension(serverCert_.get(), caCert_.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(serverCert_.get(), caCert_.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(serverCert_.get(), caCert_.get(), NID_subject_key_identifier, "hash");
    AddExtension(serverCert_.get(), caCert_.get(), NID_authority_key_identifier, "keyid:always");
    const QByteArray distribution = "URI:" + crlUrl.toUtf8();
    AddExtension(serverCert_.get(), caCert_.get(), NID_crl_distribution_points, distribution.constData());
    Check(X509_sign(serverCert_.get(), caKey_.get(), EVP_sha256()) > 0, "cannot sign the server certificate");
}

Authority::~Authority() = default;

QByteArray Authority::CertificatePem() const {
    return ToPem(caCert_.get());
}

QByteArray Authority::ServerCertificatePem() const {
    return ToPem(serverCert_.get());
}

void Authority::RevokeServerCertificate(const QDateTime& when) {
    std::lock_guard lock(mutex_);
    revoked_.push_back({serverSerial_, when});
}

QByteArray Authority::RevocationListDer(const QDateTime& now) const {
    std::lock_guard lock(mutex_);
    X509_CRL* crl = X509_CRL_new();
    X509_CRL_set_version(crl, 1);
    X509_CRL_set_issuer_name(crl, X509_get_subject_name(caCert_.get()));
    ASN1_TIME* lastUpdate = ASN1_TIME_set(nullptr, static_cast<time_t>(now.addSecs(-3600).toSecsSinceEpoch()));
    ASN1_TIME* nextUpdate = ASN1_TIME_set(nullptr, static_cast<time_t>(now.addDays(7).toSecsSinceEpoch()));
    X509_CRL_set1_lastUpdate(crl, lastUpdate);
    X509_CRL_set1_nextUpdate(crl, nextUpdate);
    for (const Revoked& entry : revoked_) {
        X509_REVOKED* revoked = X509_REVOKED_new();
        ASN1_INTEGER* serial = ASN1_INTEGER_new();
        ASN1_INTEGER_set(serial, entry.serial);
        X509_REVOKED_set_serialNumber(revoked, serial);
        ASN1_TIME* date = ASN1_TIME_set(nullptr, static_cast<time_t>(entry.when.toSecsSinceEpoch()));
        X509_REVOKED_set_revocationDate(revoked, date);
        X509_CRL_add0_revoked(crl, revoked);
        ASN1_TIME_free(date);
        ASN1_INTEGER_free(serial);
    }
    X509_CRL_sort(crl);
    X509V3_CTX context;
    X509V3_set_ctx(&context, caCert_.get(), nullptr, nullptr, crl, 0);
    X509_EXTENSION* keyId = X509V3_EXT_conf_nid(nullptr, &context, NID_authority_key_identifier, "keyid:always");
    if (keyId != nullptr) {
        X509_CRL_add_ext(crl, keyId, -1);
        X509_EXTENSION_free(keyId);
    }
    X509_CRL_sign(crl, caKey_.get(), EVP_sha256());
    unsigned char* der = nullptr;
    const int size = i2d_X509_CRL(crl, &der);
    QByteArray bytes(reinterpret_cast<const char*>(der), size);
    OPENSSL_free(der);
    ASN1_TIME_free(lastUpdate);
    ASN1_TIME_free(nextUpdate);
    X509_CRL_free(crl);
    return bytes;
}

}  // namespace varnholm::sandbox
