#pragma once

#include "engine/texture/Texture.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::engine {

struct XmlElement;

using TexturesByName = std::map<std::string, TexturePtr, std::less<>>;

/// Those whose names begin with the prefix, in the order of their names.
std::vector<TexturePtr> texturesWithPrefix(const TexturesByName& textures, std::string_view prefix);
/// A frame sequence: those named the prefix followed by digits, in the order of their names. "buttonStartDown" is no
/// frame of "buttonStart", nor "AB1" of the symbol "A".
std::vector<TexturePtr> framesNamed(const TexturesByName& textures, std::string_view prefix);

/// An entry's `x`, `y`, `width` and `height`. Throws an `AssetError` that names the entry unless they lie on the sheet.
Rect regionOnSheet(const XmlElement& entry, const Texture& sheet, std::string_view entryName);

/// One sheet and the named frames on it.
class TextureAtlas {
public:
    /// Reads `TextureAtlas` and `SubTexture` XML. Throws `AssetError` for a frame that does not lie on the sheet.
    TextureAtlas(TexturePtr sheet, const XmlElement& description);

    const TexturePtr& sheet() const { return _sheet; }
    const TexturesByName& frames() const { return _frames; }
    /// Null for a name that the atlas lacks.
    TexturePtr texture(std::string_view name) const;

private:
    TexturePtr _sheet;
    TexturesByName _frames;
};

} // namespace korvane::engine
