/*
 * Decodes the sheet's picture bytes and cuts the model's rectangle out as a sprite, giving up
 * early when the bytes are empty or are no readable image.
 */
#include "parking/common/HallIcon.h"

#include "ui/controls/SpriteUtils.h"

#include <QImage>

namespace varnholm {

std::optional<scene::Sprite> HallIcon(const SpriteModel& model) {
    if (model.SpriteData.isEmpty()) {
        return std::nullopt;
    }
    const QImage sheet = QImage::fromData(model.SpriteData);
    if (sheet.isNull()) {
        return std::nullopt;
    }
    const SpriteRect& rect = model.SpriteCoordinates;
    return SpriteUtils::CreateSprite(scene::Texture(sheet), SpriteCoordinates{rect.x, rect.y, rect.w, rect.h});
}

}  // namespace varnholm
