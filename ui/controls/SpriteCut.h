#pragma once

#include <optional>

namespace varnholm {

/// A sprite's rectangle in its sheet as the map data gives it: counted from the sheet's top.
struct SpriteCoordinates {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

/// The rectangle in sheet rows counted from the bottom, as pictures are addressed here.
struct SheetRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const SheetRect&, const SheetRect&) = default;
};

/// Where a sprite sits in its sheet; none for an empty rectangle or one that leaves the sheet,
/// which would otherwise cut a picture from pixels that do not exist.
inline std::optional<SheetRect> CutSprite(const SpriteCoordinates& sprite, int sheetWidth, int sheetHeight) {
    if (sprite.w <= 0 || sprite.h <= 0 || sprite.x < 0 || sprite.y < 0 || sprite.x + sprite.w > sheetWidth ||
        sprite.y + sprite.h > sheetHeight) {
        return std::nullopt;
    }
    return SheetRect{sprite.x, sheetHeight - sprite.y - sprite.h, sprite.w, sprite.h};
}

}  // namespace varnholm
