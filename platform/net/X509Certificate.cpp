/*
 * Wraps a parsed OpenSSL certificate in a shared pointer and reads its fields on demand.
 * Certificates come in as DER, as PEM or as an existing handle, and each way ends in Own, which
 * ties one reference to the shared pointer. Getters copy what they read into Qt values, so results
 * do not depend on the certificate's lifetime. Calls that may fail in normal use clear OpenSSL's
 * error queue afterwards.
 */
#include "platform/net/X509Certificate.h"

#include "platform/net/OpenSslText.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace varnholm::net {
namespace {

// Takes over one reference and gives it back when the last copy goes. A borrowed pointer needs a
// reference of its own first, as in FromHandle.
std::shared_ptr<X509> Own(X509* certificate) {
    return std::shared_ptr<X509>(certificate, X509_free);
}

QByteArray NameDer(const X509_NAME* name) {
    unsigned char* data = nullptr;
    // Given a null pointer, the encoder allocates the buffer itself, so it has to be freed with
    // OPENSSL_free after the copy.
    const int length = i2d_X509_NAME(const_cast<X509_NAME*>(name), &data);
    if (length <= 0) {
        return {};
    }
    QByteArray der(reinterpret_cast<const char*>(data), length);
    OPENSSL_free(data);
    return der;
}

}  // namespace

X509Certificate X509Certificate::FromHandle(X509* certificate) {
    X509_up_ref(certificate);
    return X509Certificate(Own(certificate));
}

std::optional<X509Certificate> X509Certificate::FromDer(const QByteArray& der) {
    const auto* data = reinterpret_cast<const unsigned char*>(der.constData());
    X509* certificate = d2i_X509(nullptr, &data, der.size());
    if (!certificate) {
        // The error queue belongs to the thread; an entry left here could be taken for the failure
        // of a later TLS call.
        ERR_clear_error();
        return std::nullopt;
    }
    return X509Certificate(Own(certificate));
}

std::vector<X509Certificate> X509Certificate::ReadPemBundle(const QByteArray& pem) {
    std::vector<X509Certificate> certificates;
    const std::unique_ptr<BIO, decltype(&BIO_free)> input(BIO_new_mem_buf(pem.constData(), int(pem.size())), BIO_free);
    while (X509* certificate = PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr)) {
        certificates.push_back(X509Certificate(Own(certificate)));
    }
    // Even reaching the normal end of the text leaves a "no start line" error behind.
    ERR_clear_error();
    return certificates;
}

QByteArray X509Certificate::ToDer() const {
    unsigned char* data = nullptr;
    const int length = i2d_X509(certificate_.get(), &data);
    if (length <= 0) {
        return {};
    }
    QByteArray der(reinterpret_cast<const char*>(data), length);
    OPENSSL_free(data);
    return der;
}

QByteArray X509Certificate::PublicKey() const {
    unsigned char* data = nullptr;
    // The key is borrowed from the certificate and must not be freed; only the encoded buffer is
    // ours.
    const int length = i2d_PUBKEY(X509_get0_pubkey(certificate_.get()), &data);
    if (length <= 0) {
        return {};
    }
    QByteArray der(reinterpret_cast<const char*>(data), length);
    OPENSSL_free(data);
    return der;
}

QByteArray X509Certificate::SubjectDer() const {
    return NameDer(X509_get_subject_name(certificate_.get()));
}

QByteArray X509Certificate::IssuerDer() const {
    return NameDer(X509_get_issuer_name(certificate_.get()));
}

QString X509Certificate::SubjectText() const {
    return OpenSslText::NameText(X509_get_subject_name(certificate_.get()));
}

QString X509Certificate::IssuerText() const {
    return OpenSslText::NameText(X509_get_issuer_name(certificate_.get()));
}

QByteArray X509Certificate::SerialNumber() const {
    const ASN1_INTEGER* serial = X509_get0_serialNumber(certificate_.get());
    // These are the bytes of the number without DER tag, length or padding: serial 128 gives the
    // single byte 0x80, where DER would hold 0x00 0x80.
    return QByteArray(reinterpret_cast<const char*>(ASN1_STRING_get0_data(serial)), ASN1_STRING_length(serial));
}

bool X509Certificate::HasKeyUsage() const {
    return (X509_get_extension_flags(certificate_.get()) & EXFLAG_KUSAGE) != 0;
}

bool X509Certificate::MaySignRevocationLists() const {
    return !HasKeyUsage() || (X509_get_key_usage(certificate_.get()) & KU_CRL_SIGN) != 0;
}

bool X509Certificate::NamesHost(const QString& host) const {
    X509* certificate = certificate_.get();
    int found = -1;
    auto* names = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(certificate, NID_subject_alt_name, &found, nullptr));
    GENERAL_NAMES_free(names);
    // The parse only tests readability, so its result is freed at once. Null names with found at
    // -1 mean that the extension is absent; a repeated one gives -2, and one that does not parse
    // gives 0 or 1.
    if (!names && found != -1) {
        ERR_clear_error();
        return false;  // present but unreadable: the common name must not stand in for it
    }
    const QByteArray text = host.toUtf8();
    // The address check reads up to the first zero byte, so a host containing one would be judged
    // by its front part alone.
    if (text.isEmpty() || text.contains('\0')) {
        return false;
    }
    // -2: not an address at all, so it is a name.
    const int address = X509_check_ip_asc(certificate, text.constData(), 0);
    // An IP address yields 1 or 0 above and is never tried as a DNS name. The flag refuses
    // wildcards inside a label, such as "w*.example.org".
    const bool named = address == -2 ? X509_check_host(certificate, text.constData(), std::size_t(text.size()),
                                                       X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS, nullptr) == 1
                                     : address == 1;
    ERR_clear_error();
    return named;
}

// Looks only for the extension, so it can be true while CrlDistributionPointUris is empty, for
// instance when the points hold directory names.
bool X509Certificate::HasCrlDistributionPoints() const {
    return X509_get_ext_by_NID(certificate_.get(), NID_crl_distribution_points, -1) >= 0;
}

QStringList X509Certificate::CrlDistributionPointUris() const {
    QStringList uris;
    auto* points = static_cast<CRL_DIST_POINTS*>(
        X509_get_ext_d2i(certificate_.get(), NID_crl_distribution_points, nullptr, nullptr));
    // The list is null when the extension is absent or does not parse; the loop is then skipped
    // and the free below accepts null.
    for (int i = 0; points && i < sk_DIST_POINT_num(points); ++i) {
        const DIST_POINT* point = sk_DIST_POINT_value(points, i);
        if (!point->distpoint || point->distpoint->type != 0) {
            continue;  // only full names carry addresses
        }
        const GENERAL_NAMES* names = point->distpoint->name.fullname;
        for (int j = 0; j < sk_GENERAL_NAME_num(names); ++j) {
            const GENERAL_NAME* name = sk_GENERAL_NAME_value(names, j);
            if (name->type == GEN_URI) {
                // StringText copies the bytes, so the addresses outlive the list freed below.
                uris.append(OpenSslText::StringText(name->d.uniformResourceIdentifier));
            }
        }
    }
    CRL_DIST_POINTS_free(points);
    return uris;
}

}  // namespace varnholm::net
