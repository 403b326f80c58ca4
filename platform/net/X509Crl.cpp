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
