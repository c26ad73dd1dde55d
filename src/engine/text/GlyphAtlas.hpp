#pragma once

#include "engine/texture/Texture.hpp"

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

namespace korvane::engine {

/// A character of one face, at one size in pixels and one position within a pixel.
struct GlyphKey {
    int face = 0;
    char32_t character = 0;
    int width = 0;
    int height = 0;
    int phase = 0;

    // clang-tidy 14 takes the zero that a defaulted comparison compares with for a null pointer.
    auto operator<=>(const GlyphKey&) const = default; // NOLINT(modernize-use-nullptr)
};

struct GlyphCoverage {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the top left corner.
    Point offset;
    /// One byte a pixel, in rows from the top.
    std::vector<std::uint8_t> alpha;
};

/// The rasterised glyphs of the system's fonts, in white. When its few pages are full it starts afresh.
class GlyphAtlas {
public:
    struct Glyph {
        /// Null for a glyph with nothing to show.
        const Texture* page = nullptr;
        Rect region;
        Point offset;
    };

    /// What these give is valid until the next `add`.
    const Glyph* find(const GlyphKey& key) const;
    const Glyph& add(const GlyphKey& key, const GlyphCoverage& coverage);

private:
    void makeRoom(int width, int height);
    void openPage();

    std::map<GlyphKey, Glyph> _glyphs;
    std::vector<TexturePtr> _pages;
    int _x = 0;
    int _shelfTop = 0;
    int _shelfHeight = 0;
};

} // namespace korvane::engine
