#pragma once

#include "platform/rx/Observable.h"
#include "platform/scene/Texture.h"

#include <QHash>
#include <QString>

#include <optional>

namespace varnholm::scene {

class FrameLoop;

/// The app's pictures by path ("icons/search" is `<root>icons/search.svg` or `.png`), decoded
/// once and shared. The names that screens use for pictures drawn under another path
/// ("Images/Icons/email") are looked up in `<root>picture-names.json` first, so every screen
/// resolves a name the same way.
class Resources {
public:
    Resources(QString pictureRoot, FrameLoop& frames);

    /// The texture at `path`, or nothing when there is none.
    std::optional<Texture> LoadTexture(const QString& path);
    /// The same, delivered in the next frame and never inside Subscribe, so that building many
    /// controls with pictures does not stall one frame. Disposing before then drops the result.
    rx::Observable<std::optional<Texture>> LoadTextureAsync(const QString& path);
    /// The whole texture at `path` as a sprite, or nothing.
    std::optional<Sprite> LoadSprite(const QString& path);
    bool Exists(const QString& path);
    /// The address of the picture file at `path` (for Qt items that load by address), or empty.
    QString UrlFor(const QString& path) const;

private:
    /// The path of the drawing that `path` names: its entry in the names table, or itself.
    QString Resolve(const QString& path) const;

    QString root_;
    QHash<QString, QString> names_;
    FrameLoop& frames_;
    QHash<QString, Texture> cache_;
};

}  // namespace varnholm::scene
