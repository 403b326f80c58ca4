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
    /// An IPv4 or IPv6 address held as octets, written out; empty for other lengths.
    static QString AddressText(const ASN1_OCTET_STRING* address);
    /// The oldest queued OpenSSL error as text, or `fallback` when none is queued.
    static QString LastError(const QString& fallback);
};

}  // namespace varnholm::net
