#pragma once

#include "platform/scene/Texture.h"

#include <mutex>
#include <vector>

namespace varnholm {

/// Counts the users of shared textures that croppers make. The manager holds each counted
/// texture; the last reference released frees it at once. Counts change under a lock.
class TextureReferenceManager {
public:
    void AddReference(const scene::Texture& texture);
    /// The name is kept as callers know it. An unknown texture is ignored.
    void RemoveRefrence(const scene::Texture& texture);
    /// Users of `texture`; 0 for one that is not counted.
    int ReferenceCount(const scene::Texture& texture) const;

private:
    struct Entry {
        scene::Texture texture;
        int count = 0;
    };
    /// Few textures are counted at once, so a list searched by identity serves.
    std::vector<Entry>::iterator Find(const scene::Texture& texture);

    mutable std::mutex mutex_;
    std::vector<Entry> referenceCounts_;
};

}  // namespace varnholm
