/*
 * Packs glyph coverage into texture pages, left to right on shelves that are stacked downwards.
 * Only the last page is filled; `_x` and `_shelfTop` mark its next free corner.
 */
#include "engine/text/GlyphAtlas.hpp"

#include "platform/Image.hpp"

#include <algorithm>

namespace korvane::engine {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr std::size_t MAX_PAGES = 4;
/// Keeps filtering from reading a neighbour.
constexpr int GUTTER = 1;

// White premultiplied by its alpha has that alpha in every channel, so a coverage of 128 becomes
// 128 four times.
std::vector<std::uint8_t> premultipliedWhite(const std::vector<std::uint8_t>& alpha) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(alpha.size() * platform::Image::BYTES_PER_PIXEL);
    for (const std::uint8_t value : alpha)
        pixels.insert(pixels.end(), platform::Image::BYTES_PER_PIXEL, value);
    return pixels;
}

} // namespace

const GlyphAtlas::Glyph* GlyphAtlas::find(const GlyphKey& key) const {
    const auto found = _glyphs.find(key);
    return found == _glyphs.end() ? nullptr : &found->second;
}

const GlyphAtlas::Glyph& GlyphAtlas::add(const GlyphKey& key, const GlyphCoverage& coverage) {
    const int width = coverage.width;
    const int height = coverage.height;
    // An entry without a page is still stored, so that `find` knows the glyph and it is not
    // rasterised again.
    if (coverage.alpha.empty() || std::max(width, height) + 2 * GUTTER > PAGE_SIDE)
        return _glyphs[key];

    makeRoom(width, height);
    Texture& page = *_pages.back();
    page.upload(_x, _shelfTop, width, height, premultipliedWhite(coverage.alpha));
    const Rect region = Rect::fromEdges(_x, _shelfTop, _x + width, _shelfTop + height);
    _x += width + GUTTER;
    _shelfHeight = std::max(_shelfHeight, height);
    return _glyphs[key] = {&page, region, coverage.offset};
}

void GlyphAtlas::makeRoom(int width, int height) {
    // With `_x` at 950, a glyph 100 wide would end at 1051 with its gutter, so it starts a new
    // shelf.
    if (_x + width + GUTTER > PAGE_SIDE) {
        _x = GUTTER;
        _shelfTop += _shelfHeight + GUTTER;
        _shelfHeight = 0;
    }
    if (_pages.empty() || _shelfTop + height + GUTTER > PAGE_SIDE)
        openPage();
}

void GlyphAtlas::openPage() {
    if (_pages.size() == MAX_PAGES) {
        // Glyphs point into the pages without owning them, so both are cleared together.
        _pages.clear();
        _glyphs.clear();
    }
    _pages.push_back(Texture::empty(PAGE_SIDE, PAGE_SIDE));
    _x = _shelfTop = GUTTER;
    _shelfHeight = 0;
}

} // namespace korvane::engine
