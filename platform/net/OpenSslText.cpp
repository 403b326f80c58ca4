/*
 * Copies OpenSSL times, names and strings into Qt values; null input gives an empty or invalid
 * one.
 */
#include "platform/net/OpenSslText.h"

#include <QTimeZone>

#include <openssl/bio.h>

#include <memory>

namespace varnholm::net {

QDateTime OpenSslText::ToDateTime(const ASN1_TIME* time) {
    std::tm parts{};
    if (!time || ASN1_TIME_to_tm(time, &parts) != 1) {
        return {};
    }
    // The tm fields count years from 1900 and months from 0, so 124 and 0 become January 2024.
    return QDateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                     QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), QTimeZone::utc());
}

QString OpenSslText::NameText(const X509_NAME* name) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> output(BIO_new(BIO_s_mem()), BIO_free);
    // With the MSB escape cleared, letters beyond ASCII stay UTF-8 instead of becoming backslash
    // codes.
    if (!name || X509_NAME_print_ex(output.get(), name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB) < 0) {
        return {};
    }
    char* data = nullptr;
    const long length = BIO_get_mem_data(output.get(), &data);
    return QString::fromUtf8(data, length);
}

QString OpenSslText::StringText(const ASN1_STRING* text) {
    if (!text) {
        return {};
    }
    // The length is passed because the bytes may hold zeros.
    return QString::fromUtf8(reinterpret_cast<const char*>(ASN1_STRING_get0_data(text)), ASN1_STRING_length(text));
}

}  // namespace varnholm::net
