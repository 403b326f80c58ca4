#pragma once

#include "ui/controls/SpriteCut.h"

#include "platform/scene/Texture.h"

#include <optional>

namespace varnholm::SpriteUtils {

/// An icon cut from the map's sprite sheet; none when its rectangle is empty or leaves the sheet.
inline std::optional<scene::Sprite> CreateSprite(const scene::Texture& sheet, const SpriteCoordinates& coordinates) {
    const QSize size = sheet.PixelSize();
    const auto rect = CutSprite(coordinates, size.width(), size.height());
    if (!rect) {
        return std::nullopt;
    }
    return scene::Sprite::Cut(sheet, QRectF(rect->x, rect->y, rect->width, rect->height));
}

}  // namespace varnholm::SpriteUtils
