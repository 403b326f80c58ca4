#pragma once

#include <QCryptographicHash>
#include <QString>

namespace varnholm::HashUtils {

/// The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
inline QString MD5Hash(const QString& input) {
    return QString::fromLatin1(QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Md5).toHex());
}

}  // namespace varnholm::HashUtils
