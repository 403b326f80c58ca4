#pragma once

#include "platform/scene/Texture.h"
#include "services/pictures/SpriteModel.h"

#include <optional>

namespace varnholm {

/// A hall's icon cut from the map's sheet; none when the sheet does not decode or lacks the rectangle.
std::optional<scene::Sprite> HallIcon(const SpriteModel& model);

}  // namespace varnholm
