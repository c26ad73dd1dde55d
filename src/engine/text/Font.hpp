#pragma once

#include "engine/display/Geometry.hpp"

#include <memory>
#include <span>

namespace korvane::engine {

class Painter;

struct PlacedGlyph {
    char32_t character = 0;
    /// Where the pen stands, at the top of the line.
    Point pen;
};

/// A typeface. Its measures are those at a font size of 1.
class Font {
public:
    virtual ~Font() = default;

    virtual double lineHeight() const = 0;
    virtual double advance(char32_t character) const = 0;
    /// What the pair adds to the advance of its first character.
    virtual double kerning(char32_t first, char32_t second) const = 0;

    virtual void draw(Painter& painter, std::span<const PlacedGlyph> glyphs, double size, Color color) const = 0;
};

/// Shared, so that a text outlives the registration of its font.
using FontPtr = std::shared_ptr<const Font>;

} // namespace korvane::engine
