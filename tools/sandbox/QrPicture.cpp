/*
 * Encodes a text with libqrencode, paints each module as a block of 8 x 8 pixels and returns the
 * picture as a Base64 PNG with its size.
 */
#include "tools/sandbox/QrPicture.h"

#include <QBuffer>
#include <QImage>

#include <qrencode.h>

namespace varnholm::sandbox {

nlohmann::json QrPicture::Json(const std::string& text) {
    constexpr int scale = 8;
    constexpr int quiet = 4;  // modules of white border, as scanners expect
    QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (code == nullptr) {
        // Encoding can fail, for example when the text is too long; the reply then keeps its three
        // keys with empty values.
        return {{"message", ""}, {"width", 0}, {"height", 0}};
    }
    // The border counts on both sides: 21 modules give (21 + 8) * 8 = 232 pixels.
    const int side = (code->width + 2 * quiet) * scale;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // Only the lowest bit tells dark from light; the other bits describe the module's
            // role.
            if ((code->data[y * code->width + x] & 1) == 0) {
                continue;
            }
            for (int dy = 0; dy < scale; ++dy) {
                uchar* line = image.scanLine((y + quiet) * scale + dy);
                for (int dx = 0; dx < scale; ++dx) {
                    line[(x + quiet) * scale + dx] = 0;
                }
            }
        }
    }
    QRcode_free(code);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {{"message", png.toBase64().toStdString()}, {"width", side}, {"height", side}};
}

}  // namespace varnholm::sandbox
