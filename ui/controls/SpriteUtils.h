#pragma once

#include "ui/controls/SpriteCut.h"
#include "ui/controls/SpriteSheetDataUtils.h"

#include "services/pictures/SpriteModel.h"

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

/// The icon a sprite model describes, cut from the run's one sheet (decoded from the model's data
/// the first time); none without a sheet. A model with a resource path is loaded by its caller.
inline std::optional<scene::Sprite> CreateSprite(SpriteSheetDataUtils& sheets, const SpriteModel& model) {
    const std::optional<scene::Texture> sheet = sheets.GetAndCacheSpriteSheet(model.SpriteData);
    if (!sheet) {
        return std::nullopt;
    }
    const SpriteRect& at = model.SpriteCoordinates;
    return CreateSprite(*sheet, SpriteCoordinates{at.x, at.y, at.w, at.h});
}

}  // namespace varnholm::SpriteUtils
