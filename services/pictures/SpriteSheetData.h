#pragma once

#include "services/pictures/SpriteModel.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace varnholm {

/// One sprite of a sheet: its name and where it sits in the sheet picture.
struct SpriteData {
    QString filename;
    SpriteRect frame;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("filename", self.filename);
        v("frame", self.frame);
    }
};

/// The sprite map of a sheet, the ".json" file beside its picture.
struct SpriteMapData {
    std::vector<SpriteData> sprites;

    /// The sprite named `filename`, if the sheet has it.
    std::optional<SpriteData> Find(const QString& filename) const {
        for (const SpriteData& sprite : sprites) {
            if (sprite.filename == filename) {
                return sprite;
            }
        }
        return std::nullopt;
    }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("frames", self.sprites);
    }
};

/// A downloaded sprite sheet: its map and the bytes of its picture (the ".png" file).
struct SpriteSheetData {
    SpriteMapData SpriteMap;
    QByteArray Data;

    /// The icon of the sprite named `filename`, cut from this sheet; none when the sheet lacks it.
    std::optional<SpriteModel> Icon(const QString& filename) const {
        const std::optional<SpriteData> sprite = SpriteMap.Find(filename);
        if (!sprite) {
            return std::nullopt;
        }
        SpriteModel model;
        model.SpriteData = Data;
        model.SpriteCoordinates = sprite->frame;
        return model;
    }
};

}  // namespace varnholm
