#pragma once

#include "engine/display/Geometry.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace korvane::engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// Reads "left", "center" or "right".
std::optional<HAlign> parseHAlign(std::string_view text);
/// Reads "top", "center" or "bottom".
std::optional<VAlign> parseVAlign(std::string_view text);

/// The part of the spare room that lies before the content: 0, a half or 1.
double leadingShare(HAlign align);
double leadingShare(VAlign align);

struct TextFormat {
    /// A registered bitmap font, or else a family of the system.
    std::string font = "sans-serif";
    double size = 12;
    /// It tints a bitmap font, so white keeps the font's own colours.
    Color color = BLACK;
    /// A bitmap font has the one weight that it was drawn in.
    bool bold = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;

    bool operator==(const TextFormat&) const = default;
};

} // namespace korvane::engine
