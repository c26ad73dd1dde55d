#pragma once

#include "engine/text/Font.hpp"
#include "engine/texture/Texture.hpp"

#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>

namespace korvane::engine {

struct XmlElement;

/// A font drawn beforehand and described by BMFont XML. A character that it lacks shows as its "?", if it has one.
class BitmapFont final : public Font {
public:
    /// The texture of a page's `file`, or null.
    using PageLookUp = std::function<TexturePtr(std::string_view file)>;

    /// Throws `AssetError` when the description is incomplete, or does not fit its pages.
    BitmapFont(const XmlElement& description, const PageLookUp& pageLookUp);

    double lineHeight() const override { return _lineHeight / _size; }
    double advance(char32_t character) const override;
    double kerning(char32_t first, char32_t second) const override;
    void draw(Painter& painter, std::span<const PlacedGlyph> glyphs, double size, Color color) const override;

private:
    struct Glyph {
        TexturePtr page;
        Rect region;
        Point offset;
        double advance = 0;
    };

    void addGlyph(const XmlElement& entry, const std::map<double, TexturePtr>& pages);
    const Glyph* find(char32_t character) const;

    double _size;
    double _lineHeight;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
};

} // namespace korvane::engine
