/*
 * Keeps a count per texture in a list guarded by one mutex. The first AddReference stores the
 * texture with a count of 1 and later ones raise it; each needs its own RemoveRefrence before the
 * entry goes.
 */
#include "ui/controls/TextureReferenceManager.h"

#include <algorithm>

namespace varnholm {

// The caller must hold the mutex, and must not use the iterator after the list has changed.
std::vector<TextureReferenceManager::Entry>::iterator TextureReferenceManager::Find(const scene::Texture& texture) {
    return std::find_if(referenceCounts_.begin(), referenceCounts_.end(),
                        [&texture](const Entry& entry) { return entry.texture == texture; });
}

void TextureReferenceManager::AddReference(const scene::Texture& texture) {
    const std::lock_guard lock(mutex_);
    if (const auto found = Find(texture); found != referenceCounts_.end()) {
        ++found->count;
        return;
    }
    referenceCounts_.push_back({texture, 1});
}

void TextureReferenceManager::RemoveRefrence(const scene::Texture& texture) {
    // Declared ahead of the locked block so that the last reference can be carried out of it.
    scene::Texture freed;
    {
        const std::lock_guard lock(mutex_);
        const auto found = Find(texture);
        if (found == referenceCounts_.end()) {
            return;
        }
        if (--found->count > 0) {
            return;
        }
        freed = std::move(found->texture);
        referenceCounts_.erase(found);
    }
    // `freed` goes here, outside the lock: with its last holder gone its pixels are released.
}

int TextureReferenceManager::ReferenceCount(const scene::Texture& texture) const {
    const std::lock_guard lock(mutex_);
    // Find is not const because it returns a mutable iterator; nothing is changed through it here.
    auto* self = const_cast<TextureReferenceManager*>(this);
    const auto found = self->Find(texture);
    return found == self->referenceCounts_.end() ? 0 : found->count;
}

}  // namespace varnholm
