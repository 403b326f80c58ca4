#pragma once

#include "platform/scene/Texture.h"

#include <QHash>
#include <QString>

#include <optional>

namespace varnholm::scene {

/// The app's pictures by path ("icons/search" is `<root>icons/search.svg` or `.png`), decoded
/// once and shared.
class Resources {
public:
    explicit Resources(QString pictureRoot);

    /// The texture at `path`, or nothing when there is none.
    std::optional<Texture> LoadTexture(const QString& path);
    /// The whole texture at `path` as a sprite, or nothing.
    std::optional<Sprite> LoadSprite(const QString& path);
    bool Exists(const QString& path);
    /// The address of the picture file at `path` (for Qt items that load by address), or empty.
    QString UrlFor(const QString& path) const;

private:
    QString root_;
    QHash<QString, Texture> cache_;
};

}  // namespace varnholm::scene
