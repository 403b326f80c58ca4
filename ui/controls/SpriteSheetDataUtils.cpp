/*
 * Decodes a picture once under a lock and hands that same texture to every later caller.
 */
#include "ui/controls/SpriteSheetDataUtils.h"

#include <QImage>

namespace varnholm {

std::optional<scene::Texture> SpriteSheetDataUtils::GetAndCacheSpriteSheet(const QByteArray& bytes) {
    const std::lock_guard lock(mutex_);
    if (_spriteSheet) {
        return _spriteSheet;
    }
    if (bytes.isNull()) {
        return std::nullopt;
    }
    QImage image;
    // A failed decode caches nothing, so a later call with good bytes can still succeed.
    if (!image.loadFromData(bytes)) {
        return std::nullopt;
    }
    _spriteSheet = scene::Texture(image.convertToFormat(QImage::Format_ARGB32));
    return _spriteSheet;
}

}  // namespace varnholm
