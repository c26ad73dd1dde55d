/*
 * Turns alignment names into enum values, and those into the share of spare room put before the
 * content. Names must match exactly, case included; other input gives nullopt, which leaves the
 * fallback to the caller.
 */
#include "engine/text/TextFormat.hpp"

namespace korvane::engine {

std::optional<HAlign> parseHAlign(std::string_view text) {
    if (text == "left")
        return HAlign::Left;
    if (text == "center")
        return HAlign::Center;
    if (text == "right")
        return HAlign::Right;
    return std::nullopt;
}

std::optional<VAlign> parseVAlign(std::string_view text) {
    if (text == "top")
        return VAlign::Top;
    if (text == "center")
        return VAlign::Center;
    if (text == "bottom")
        return VAlign::Bottom;
    return std::nullopt;
}

double leadingShare(HAlign align) {
    // With 40 units to spare, centring puts 20 before the content.
    return align == HAlign::Left ? 0.0 : align == HAlign::Center ? 0.5 : 1.0;
}

double leadingShare(VAlign align) {
    return align == VAlign::Top ? 0.0 : align == VAlign::Center ? 0.5 : 1.0;
}

} // namespace korvane::engine
