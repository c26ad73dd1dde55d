#pragma once

#include "engine/text/Font.hpp"
#include "engine/text/TextFormat.hpp"

#include <string_view>
#include <vector>

namespace korvane::engine {

/// How a text meets the edges of its box.
struct TextFit {
    bool wordWrap = true;
    /// The font size shrinks until the text fits.
    bool shrink = false;

    bool operator==(const TextFit&) const = default;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// The font size used.
    double size = 0;
    /// Around the lines.
    Rect bounds;
};

/// Breaks the text into lines and aligns them in the box. What does not fit runs over rather than being lost, and a
/// word is split only where the box is high enough for a second line.
TextLayout layOutText(std::u32string_view text, const Font& font, const TextFormat& format, const Rect& box,
                      TextFit fit);

} // namespace korvane::engine
