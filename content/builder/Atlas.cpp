/*
 * Packs the kept parts of sprites onto one sheet and describes where each lies. packSheet() looks
 * for the smallest square that takes all cells, crops it to what is used and copies the pixels
 * with their borders; writeAtlas() saves that picture and then the XML. Sprites, cells and places
 * share one index throughout.
 */
#include "content/builder/Atlas.hpp"

#include <pugixml.hpp>
#include <stb_rect_pack.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace korvane::content {
namespace {

constexpr int BORDER = 2;
constexpr int SMALLEST_SHEET = 128;
constexpr int LARGEST_SHEET = 4096;

// Writes the positions into `cells` and leaves their order as it was, so a later try simply
// overwrites those of a failed one. As many nodes as the sheet is wide let the packer place widths
// exactly.
bool fit(std::vector<stbrp_rect>& cells, int side) {
    std::vector<stbrp_node> nodes(side);
    stbrp_context context;
    stbrp_init_target(&context, side, side, nodes.data(), side);
    return stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) != 0;
}

// `place` excludes the border. With a kept width of 5, x runs from -2 to 6 and reads columns 0, 0,
// 0, 1, 2, 3, 4, 4, 4. The kept box must not be empty, since clamp() needs an upper limit of at
// least 0.
void copyWithBorder(const Sprite& sprite, const Image& sheet, const Box& place) {
    const Box& kept = sprite.kept;
    for (int y = -BORDER; y < kept.height + BORDER; ++y) {
        const std::uint32_t* from = &sprite.image.pixel(kept.x, kept.y + std::clamp(y, 0, kept.height - 1));
        std::uint32_t* to = &sheet.pixel(place.x, place.y + y);
        for (int x = -BORDER; x < kept.width + BORDER; ++x)
            to[x] = from[std::clamp(x, 0, kept.width - 1)];
    }
}

void describe(pugi::xml_node frame, const Sprite& sprite, const Box& place) {
    frame.append_attribute("name") = sprite.name.c_str();
    frame.append_attribute("x") = place.x;
    frame.append_attribute("y") = place.y;
    frame.append_attribute("width") = place.width;
    frame.append_attribute("height") = place.height;
    // Only trimmed sprites carry a frame. Its offset is negative: with 10 columns cut off at the
    // left, frameX is -10, which puts the picture back in its old place.
    if (sprite.kept != sprite.image.bounds()) {
        frame.append_attribute("frameX") = -sprite.kept.x;
        frame.append_attribute("frameY") = -sprite.kept.y;
        frame.append_attribute("frameWidth") = sprite.image.width();
        frame.append_attribute("frameHeight") = sprite.image.height();
    }
}

} // namespace

Sheet packSheet(const std::vector<Sprite>& sprites) {
    std::vector<stbrp_rect> cells(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        cells[i].w = sprites[i].kept.width + 2 * BORDER;
        cells[i].h = sprites[i].kept.height + 2 * BORDER;
    }
    // Tries 128, 256 and so on up to 4096, and fails once the largest has been tried too.
    for (int side = SMALLEST_SHEET; !fit(cells, side); side += SMALLEST_SHEET)
        if (side >= LARGEST_SHEET)
            fail("the frames do not fit into {0} by {0} pixels; make two atlases", LARGEST_SHEET);

    // Starting at 1 gives a picture of one pixel when there are no sprites.
    int width = 1;
    int height = 1;
    for (const stbrp_rect& cell : cells) {
        width = std::max(width, cell.x + cell.w);
        height = std::max(height, cell.y + cell.h);
    }
    Sheet sheet{Image(width, height)};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        sheet.places.push_back(
            {cells[i].x + BORDER, cells[i].y + BORDER, sprites[i].kept.width, sprites[i].kept.height});
        copyWithBorder(sprites[i], sheet.image, sheet.places.back());
    }
    return sheet;
}

void writeAtlas(const std::vector<Sprite>& sprites, const Path& stem) {
    const Sheet sheet = packSheet(sprites);
    const Path picture = stem.string() + ".png";
    sheet.image.save(picture);

    pugi::xml_document document;
    auto atlas = document.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = picture.filename().c_str();
    std::set<std::string> names;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Frames are looked up by name, so a name must stand for one picture.
        if (!names.insert(sprites[i].name).second)
            fail("two frames are named {}", sprites[i].name);
        describe(atlas.append_child("SubTexture"), sprites[i], sheet.places[i]);
    }
    std::ostringstream text;
    document.save(text, "  ");
    writeFile(stem.string() + ".xml", text.str());
}

} // namespace korvane::content
