/*
 * Builds a bitmap font from its parsed description, then measures and draws text with it.
 * Construction reads the pages first, since each character looks up its page among them, and then
 * the characters and the kerning pairs. Glyph measures stay in the description's units: they are
 * divided by its font size when asked for, and scaled by the wanted size over that size when
 * drawn.
 */
#include "engine/text/BitmapFont.hpp"

#include "engine/assets/TextureAtlas.hpp"
#include "engine/assets/Xml.hpp"
#include "engine/render/Painter.hpp"

#include <fmt/core.h>

#include <cmath>

namespace korvane::engine {
namespace {

/// For a font that has no space of its own, such as one of digits.
constexpr double SPACE_ADVANCE = 0.25;

/// Exporters give the id -1 to their mark for unknown characters; it comes out as a code that no text holds.
char32_t characterIn(const XmlElement& entry, std::string_view key) {
    // The step through int gives -1 a defined result, 0xFFFFFFFF; a negative double cast straight
    // to an unsigned type has none.
    return static_cast<char32_t>(static_cast<int>(entry.requiredNumber(key)));
}

std::map<double, TexturePtr> readPages(const XmlElement& pages, const BitmapFont::PageLookUp& pageLookUp) {
    std::map<double, TexturePtr> textures;
    for (const XmlElement& page : pages.children) {
        const std::string_view file = page.requiredAttribute("file");
        TexturePtr texture = pageLookUp(file);
        if (!texture)
            throw AssetError(fmt::format("the font's page \"{:.80}\" is missing", file));
        // A page without an id counts as page 0, as does the page of a character that names none,
        // so a font with one page can leave out both.
        textures[page.number("id").value_or(0)] = std::move(texture);
    }
    return textures;
}

} // namespace

// A negative size is the format's way of saying that it was measured by the characters' height.
BitmapFont::BitmapFont(const XmlElement& description, const PageLookUp& pageLookUp)
    : _size(std::abs(description.requiredChild("info").requiredNumber("size"))),
      _lineHeight(description.requiredChild("common").requiredNumber("lineHeight")) {
    if (_size < 1 || _lineHeight < 1)
        throw AssetError("the font's size and line height must be at least 1");

    const auto pages = readPages(description.requiredChild("pages"), pageLookUp);
    for (const XmlElement& entry : description.requiredChild("chars").children)
        addGlyph(entry, pages);
    // A space from the description is kept. In a font of size 32 the substitute advances 8 units,
    // which `advance` gives as 0.25. The no-break space copies this entry, so it has to come
    // second.
    _glyphs.try_emplace(U' ', Glyph{.advance = SPACE_ADVANCE * _size});
    _glyphs.try_emplace(U'\u00A0', _glyphs.at(U' '));

    if (const XmlElement* kernings = description.child("kernings"))
        for (const XmlElement& entry : kernings->children)
            _kernings[{characterIn(entry, "first"), characterIn(entry, "second")}] = entry.requiredNumber("amount");
}

void BitmapFont::addGlyph(const XmlElement& entry, const std::map<double, TexturePtr>& pages) {
    const std::string_view id = entry.requiredAttribute("id");
    const auto page = pages.find(entry.number("page").value_or(0));
    if (page == pages.end())
        throw AssetError(fmt::format("the character {:.20} lies on a page that the font does not have", id));
    _glyphs[characterIn(entry, "id")] = {
        .page = page->second,
        .region = regionOnSheet(entry, *page->second, id),
        .offset = {entry.number("xoffset").value_or(0), entry.number("yoffset").value_or(0)},
        .advance = entry.requiredNumber("xadvance"),
    };
}

// Null only when the font has neither the character nor a "?"; callers then measure 0 and draw
// nothing.
const BitmapFont::Glyph* BitmapFont::find(char32_t character) const {
    auto found = _glyphs.find(character);
    if (found == _glyphs.end())
        found = _glyphs.find(U'?');
    return found == _glyphs.end() ? nullptr : &found->second;
}

double BitmapFont::advance(char32_t character) const {
    const Glyph* glyph = find(character);
    return glyph ? glyph->advance / _size : 0;
}

// Pairs are looked up by the text's own characters, so one that shows as "?" does not take on the
// kerning of "?".
double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second / _size;
}

void BitmapFont::draw(Painter& painter, std::span<const PlacedGlyph> glyphs, double size, Color color) const {
    const double scale = size / _size;
    const Tint tint = Tint::of(color);
    for (const PlacedGlyph& placed : glyphs) {
        const Glyph* glyph = find(placed.character);
        // The substitute space has no page, so this check has to come before the page is
        // dereferenced.
        if (!glyph || glyph->region.empty())
            continue;
        const Point corner = placed.pen + glyph->offset * scale;
        const Rect area{corner.x, corner.y, glyph->region.width * scale, glyph->region.height * scale};
        painter.drawRegion(*glyph->page, glyph->region, area, tint);
    }
}

} // namespace korvane::engine
