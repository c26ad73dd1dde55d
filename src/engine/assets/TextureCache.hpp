#pragma once

#include "core/Scope.hpp"
#include "engine/texture/Texture.hpp"

#include <functional>
#include <list>
#include <string>

namespace korvane::engine {

class AssetManager;

/// Pictures from the web by address. It keeps those in use, and the most recent few that no longer are.
class TextureCache {
public:
    static constexpr std::size_t DEFAULT_MAX_UNUSED = 15;

    explicit TextureCache(AssetManager& assets, std::size_t maxUnused = DEFAULT_MAX_UNUSED)
        : _assets(assets), _maxUnused(maxUnused) {}

    /// Null unless the picture is held.
    TexturePtr find(const std::string& url);
    /// Fetches and keeps the picture. `done` runs later, with null for any failure. `owner` must end before the cache.
    void fetch(core::Scope& owner, const std::string& url, std::function<void(TexturePtr)> done);
    /// Drops the oldest unused pictures beyond the limit. Call it after letting go of some.
    void trim();

private:
    struct Entry {
        std::string url;
        TexturePtr texture;
    };

    AssetManager& _assets;
    std::size_t _maxUnused;
    /// The most recently used first.
    std::list<Entry> _entries;
};

} // namespace korvane::engine
