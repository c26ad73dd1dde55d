/*
 * Cuts a sheet into named textures as its XML describes, and searches name-sorted tables of
 * textures by prefix. The constructor passes each `SubTexture` through `regionOnSheet` before it
 * cuts the frame, so that an entry outside the sheet is refused by name. One bad entry throws and
 * leaves no atlas.
 */
#include "engine/assets/TextureAtlas.hpp"

#include "engine/assets/Xml.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace korvane::engine {
namespace {

std::optional<Rect> untrimmedFrame(const XmlElement& entry) {
    const Rect frame{entry.number("frameX").value_or(0), entry.number("frameY").value_or(0),
                     entry.number("frameWidth").value_or(0), entry.number("frameHeight").value_or(0)};
    return frame.empty() ? std::nullopt : std::optional(frame);
}

} // namespace

std::vector<TexturePtr> texturesWithPrefix(const TexturesByName& textures, std::string_view prefix) {
    std::vector<TexturePtr> found;
    // Names with one prefix stand together in the sorted map, so the walk starts at the first of
    // them and stops at the first that differs. An empty prefix matches every name.
    for (auto entry = textures.lower_bound(prefix); entry != textures.end() && entry->first.starts_with(prefix);
         ++entry)
        found.push_back(entry->second);
    return found;
}

// The order is that of text, not of numbers: "run10" comes before "run2", so numbers need leading
// zeros to play in sequence. The bare prefix is no frame.
std::vector<TexturePtr> framesNamed(const TexturesByName& textures, std::string_view prefix) {
    std::vector<TexturePtr> found;
    for (auto entry = textures.lower_bound(prefix); entry != textures.end() && entry->first.starts_with(prefix);
         ++entry) {
        const std::string_view number = std::string_view(entry->first).substr(prefix.size());
        if (!number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
            found.push_back(entry->second);
    }
    return found;
}

Rect regionOnSheet(const XmlElement& entry, const Texture& sheet, std::string_view entryName) {
    const Rect region{entry.requiredNumber("x"), entry.requiredNumber("y"), entry.requiredNumber("width"),
                      entry.requiredNumber("height")};
    // The far edges may touch the sheet's: on one 256 wide, x 200 with width 56 ends at 256 and
    // passes, while width 57 is refused.
    if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 || region.right() > sheet.width() ||
        region.bottom() > sheet.height())
        throw AssetError(fmt::format("<{}> \"{:.80}\" does not lie on its picture of {} by {} pixels", entry.name,
                                     entryName, sheet.width(), sheet.height()));
    return region;
}

TextureAtlas::TextureAtlas(TexturePtr sheet, const XmlElement& description) : _sheet(std::move(sheet)) {
    for (const XmlElement& entry : description.children) {
        if (entry.name != "SubTexture")
            continue;
        const std::string name(entry.requiredAttribute("name"));
        // It reads `_sheet`, since the parameter has been moved from.
        const Rect region = regionOnSheet(entry, *_sheet, name);
        try {
            // Of two entries with one name the later holds.
            _frames[name] = _sheet->subTexture(region, untrimmedFrame(entry), entry.flag("rotated"));
        } catch (const std::invalid_argument&) {
            throw AssetError(fmt::format("<{}> \"{:.80}\" has a frame too large to draw", entry.name, name));
        }
    }
}

TexturePtr TextureAtlas::texture(std::string_view name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second;
}

} // namespace korvane::engine
