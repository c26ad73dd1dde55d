#pragma once

#include "content/builder/Image.hpp"

namespace korvane::content {

struct Sprite {
    std::string name;
    Image image;
    Box kept; ///< the part of `image` that goes onto the sheet
};

struct Sheet {
    Image image;
    std::vector<Box> places; ///< in the order of the sprites
};

/// Packs sprites tightly, each with its edge pixels repeated around it so that filtering never reads a neighbour.
Sheet packSheet(const std::vector<Sprite>& sprites);

/// Writes `<stem>.png` and the `TextureAtlas` description `<stem>.xml`.
void writeAtlas(const std::vector<Sprite>& sprites, const Path& stem);

} // namespace korvane::content
