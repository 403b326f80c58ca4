#pragma once

#include <QDateTime>
#include <QString>

#include <openssl/asn1.h>
#include <openssl/x509.h>

namespace varnholm::net {

/// Conversions from OpenSSL's types to Qt's, shared by the certificate and revocation-list readers.
class OpenSslText {
public:
    /// A time as UTC; invalid when it cannot be read.
    static QDateTime ToDateTime(const ASN1_TIME* time);
    /// A distinguished name in the one-line form "CN=host,O=Operator,C=FI".
    static QString NameText(const X509_NAME* name);
    static QString StringText(const ASN1_STRING* text);
};

}  // namespace varnholm::net
