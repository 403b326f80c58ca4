#pragma once

#include "platform/json/JsonField.h"

#include <QByteArray>
#include <QString>

namespace varnholm {

/// A rectangle of a sprite sheet in pixels, `y` counted from the top of the sheet picture.
struct SpriteRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool operator==(const SpriteRect&) const = default;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("x", self.x);
        v("y", self.y);
        v("w", self.w);
        v("h", self.h);
    }
};

/// One icon: cut from a sheet picture (`SpriteData` and `SpriteCoordinates`) or a picture resource
/// path (`SpritePath`).
struct SpriteModel {
    QByteArray SpriteData;
    SpriteRect SpriteCoordinates;
    QString SpritePath;

    /// An icon given by its resource path.
    static SpriteModel FromPath(QString path) {
        SpriteModel model;
        model.SpritePath = std::move(path);
        return model;
    }
};

}  // namespace varnholm
