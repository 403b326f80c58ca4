#include "platform/net/X509Crl.h"

#include "platform/net/OpenSslText.h"

#include <openssl/err.h>
#include <openssl/x509.h>

namespace varnholm::net {

std::optional<X509Crl> X509Crl::FromDer(const QByteArray& der) {
    const auto* data = reinterpret_cast<const unsigned char*>(der.constData());
    X509_CRL* crl = d2i_X509_CRL(nullptr, &data, der.size());
    if (!crl) {
        ERR_clear_error();
        return std::nullopt;
    }
    return X509Crl(std::shared_ptr<X509_CRL>(crl, X509_CRL_free));
}

QDateTime X509Crl::LastUpdate() const {
    return OpenSslText::ToDateTime(X509_CRL_get0_lastUpdate(crl_.get()));
}

bool X509Crl::IsCurrentAt(const QDateTime& utc) const {
    const QDateTime issued = LastUpdate();
    const std::optional<QDateTime> next = NextUpdate();
    return issued.isValid() && next && issued <= utc && utc <= *next;
}

namespace {

// A list's own extensions that may be critical: who signed it, its number, and the part of the
// issuer's certificates it covers (a narrower list can only miss a revocation, never invent one).
// A delta list holds only changes, so it is not the full list this reader takes it for.
bool IsKnownListExtension(int nid) {
    return nid == NID_authority_key_identifier || nid == NID_crl_number || nid == NID_issuing_distribution_point;
}

// An entry's extensions that may be critical without changing which certificate it names.
bool IsKnownEntryExtension(int nid) {
    return nid == NID_crl_reason || nid == NID_invalidity_date;
}

bool HasCriticalExtensionBeyond(const STACK_OF(X509_EXTENSION) * extensions, bool (*known)(int)) {
    for (int i = 0; i < sk_X509_EXTENSION_num(extensions); ++i) {
        X509_EXTENSION* extension = sk_X509_EXTENSION_value(extensions, i);
        if (X509_EXTENSION_get_critical(extension) && !known(OBJ_obj2nid(X509_EXTENSION_get_object(extension)))) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool X509Crl::HasUnknownCriticalExtension() const {
    if (HasCriticalExtensionBeyond(X509_CRL_get0_extensions(crl_.get()), IsKnownListExtension)) {
        return true;
    }
    const STACK_OF(X509_REVOKED)* entries = X509_CRL_get_REVOKED(crl_.get());
    for (int i = 0; i < sk_X509_REVOKED_num(entries); ++i) {
        if (HasCriticalExtensionBeyond(X509_REVOKED_get0_extensions(sk_X509_REVOKED_value(entries, i)),
                                       IsKnownEntryExtension)) {
            return true;
        }
    }
    return false;
}

std::optional<QDateTime> X509Crl::NextUpdate() const {
    const ASN1_TIME* next = X509_CRL_get0_nextUpdate(crl_.get());
    if (!next) {
        return std::nullopt;
    }
    const QDateTime time = OpenSslText::ToDateTime(next);
    return time.isValid() ? std::optional(time) : std::nullopt;
}

QByteArray X509Crl::IssuerDer() const {
    unsigned char* data = nullptr;
    const int length = i2d_X509_NAME(X509_CRL_get_issuer(crl_.get()), &data);
    if (length <= 0) {
        return {};
    }
    QByteArray der(reinterpret_cast<const char*>(data), length);
    OPENSSL_free(data);
    return der;
}

bool X509Crl::IsSignedBy(const X509Certificate& issuer) const {
    EVP_PKEY* key = X509_get0_pubkey(issuer.Handle());
    const bool verified = key && X509_CRL_verify(crl_.get(), key) == 1;
    ERR_clear_error();
    return verified;
}

bool X509Crl::Lists(const X509Certificate& certificate) const {
    X509_REVOKED* entry = nullptr;
    return X509_CRL_get0_by_cert(crl_.get(), &entry, certificate.Handle()) == 1;
}

}  // namespace varnholm::net
