#pragma once

#include "platform/scene/Texture.h"

#include <QByteArray>

#include <mutex>
#include <optional>

namespace varnholm {

/// The one decoded icon sheet of an app run: decoded from the first bytes given and kept, so that
/// every icon cut from it shares one picture. It lives with the app's managers.
class SpriteSheetDataUtils {
public:
    /// The cached sheet whatever the bytes; else the bytes decoded and cached; none for no bytes
    /// or bytes that are not a picture.
    std::optional<scene::Texture> GetAndCacheSpriteSheet(const QByteArray& bytes);

private:
    std::mutex mutex_;
    std::optional<scene::Texture> _spriteSheet;
};

}  // namespace varnholm
