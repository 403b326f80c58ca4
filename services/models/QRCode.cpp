/*
 * Turns a Base64 text into a picture, falling back to a small black one so that callers get a
 * drawable image even on failure.
 */
#include "services/models/QRCode.h"

#include "shell/util/Debug.h"

namespace varnholm {

namespace {

QImage BlackPicture() {
    QImage picture(4, 4, QImage::Format_RGB32);
    // QImage leaves new pixels uninitialised, so the fill is required.
    picture.fill(Qt::black);
    return picture;
}

}  // namespace

QImage QRCode::Texture() const {
    if (!HasTexture()) {
        Debug::LogError(QStringLiteral("QRCode Texture: The QR code data was empty"));
        return BlackPicture();
    }
    // fromBase64 skips invalid characters instead of failing, so bad input only shows in the check
    // below.
    const QByteArray bytes = QByteArray::fromBase64(message.toLatin1());
    QImage picture;
    if (bytes.isEmpty() || !picture.loadFromData(bytes)) {
        Debug::LogError(QStringLiteral("QRCode Texture: LoadImage failed for the QR code data"));
        return BlackPicture();
    }
    return picture;
}

}  // namespace varnholm
