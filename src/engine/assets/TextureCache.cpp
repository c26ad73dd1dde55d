/*
 * Keeps fetched pictures in a list ordered by last use, which `find` reorders on a hit and `trim`
 * shortens after each fetch.
 */
#include "engine/assets/TextureCache.hpp"

#include "engine/assets/AssetManager.hpp"

#include <algorithm>

namespace korvane::engine {

TexturePtr TextureCache::find(const std::string& url) {
    const auto found = std::ranges::find(_entries, url, &Entry::url);
    if (found == _entries.end())
        return nullptr;
    _entries.splice(_entries.begin(), _entries, found);
    return found->texture;
}

void TextureCache::fetch(core::Scope& owner, const std::string& url, std::function<void(TexturePtr)> done) {
    _assets.fetchPicture(owner, url, [this, url, done = std::move(done)](TexturePtr texture) {
        // Another fetch of this address may have ended first; its picture is used, so that an
        // address has one entry.
        if (TexturePtr held = find(url))
            texture = std::move(held);
        else if (texture)
            _entries.push_front({url, texture});
        // The local pointer still counts as a use here, so the new picture survives even a limit
        // of 0.
        trim();
        done(std::move(texture));
    });
}

void TextureCache::trim() {
    std::size_t unused = 0;
    // A count of 1 means that the list alone holds the picture. With a limit of 15, the sixteenth
    // such entry from the front goes.
    _entries.remove_if([&](const Entry& entry) { return entry.texture.use_count() == 1 && ++unused > _maxUnused; });
}

} // namespace korvane::engine
