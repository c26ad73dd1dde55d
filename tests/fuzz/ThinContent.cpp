/*
 * Builds a cut-down copy of the install and of the built game packs in a temporary folder, where
 * sheets and lone pictures hold one pixel but are still described at their old sizes. The
 * constructor does the slow part once: it copies, shrinks the pictures through their atlas and
 * font descriptions, and empties the sound folders. After that, install gives a harness the result
 * for one game, so the object has to outlive the harnesses that use it.
 */
#include "fuzz/ThinContent.hpp"

#include "platform/Image.hpp"
#include "support/Harness.hpp"

#include <pugixml.hpp>

#include <algorithm>

namespace korvane::fuzz {
namespace {

namespace fs = std::filesystem;
using platform::Path;

// Removing comes first because append_attribute does not replace: the node would end up with two
// attributes of one name. Removing one that is absent does nothing.
void shrinkToDot(pugi::xml_node region) {
    for (const auto& [key, value] : {std::pair{"x", 0}, {"y", 0}, {"width", 1}, {"height", 1}}) {
        region.remove_attribute(key);
        region.append_attribute(key) = value;
    }
}

// The caller passes the size from before the shrinking. A 120 by 80 region becomes a 1 by 1 region
// with frameWidth 120 and frameHeight 80. A region that already has a frame keeps it, since that
// frame, not the trimmed region, gives the full size.
void shrinkFrame(pugi::xml_node frame, int width, int height) {
    if (!frame.attribute("frameWidth")) {
        for (const auto& [key, value] :
             {std::pair{"frameX", 0}, {"frameY", 0}, {"frameWidth", width}, {"frameHeight", height}})
            frame.append_attribute(key) = value;
    }
    shrinkToDot(frame);
}

void shrinkDescription(const Path& file) {
    pugi::xml_document document;
    document.load_file(file.c_str());
    for (pugi::xml_node frame : document.child("TextureAtlas").children("SubTexture"))
        shrinkFrame(frame, frame.attribute("width").as_int(), frame.attribute("height").as_int());
    // Glyphs get no frame. Only their place and size in the sheet change, and their other
    // attributes stay as they were. In an atlas this loop finds nothing, because pugixml answers a
    // missing child with an empty node.
    for (pugi::xml_node glyph : document.child("font").child("chars").children("char"))
        shrinkToDot(glyph);
    document.save_file(file.c_str());
}

// Takes a copy because replace_extension changes the path in place. An .xml beside the picture
// wins over an .fnt.
std::optional<Path> descriptionOf(Path picture) {
    for (const char* extension : {".xml", ".fnt"}) {
        if (fs::exists(picture.replace_extension(extension)))
            return picture;
    }
    return std::nullopt;
}

/// Sheets become dots, and pictures that stand alone become frames of one more atlas, so that they keep their sizes.
void shrinkPictures(platform::IFiles& files, const Path& folder) {
    const std::string dot = platform::encodePng(platform::Image::blank(1, 1));
    pugi::xml_document loose;
    pugi::xml_node atlas = loose.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = "loose.png";

    for (const Path& file : platform::filesBelow(files, folder)) {
        if (file.extension() != ".png" && file.extension() != ".jpg")
            continue;
        if (const auto description = descriptionOf(file)) {
            shrinkDescription(*description);
            files.writeScratch(file, dot);
        } else {
            // The size has to be read before the file goes, as the frame is then the only record
            // of it.
            const platform::Image picture = platform::decodeImage(files.read(file));
            pugi::xml_node frame = atlas.append_child("SubTexture");
            frame.append_attribute("name") = file.stem().c_str();
            shrinkFrame(frame, picture.width, picture.height);
            files.remove(file);
        }
    }
    // Written after the walk, so that the new dot is not taken for one more lone picture. With no
    // lone pictures the atlas is empty but still written.
    files.writeScratch(folder / "loose.png", dot);
    loose.save_file((folder / "loose.xml").c_str());
}

void empty(const Path& folder) {
    fs::remove_all(folder);
    fs::create_directory(folder);
}

} // namespace

std::vector<std::string> sampleGames() {
    std::vector<std::string> games;
    for (const auto& pack : fs::directory_iterator(sandbox::shareFolder() / "store/zip-games"))
        games.push_back(pack.path().stem());
    // Directory iteration has no fixed order, so sorting makes the list the same on each run.
    std::ranges::sort(games);
    return games;
}

ThinContent::ThinContent() : _games(sampleGames()) {
    test::Harness harness;
    const Path installed = _folder.path() / "install";
    fs::copy(harness.files.installRoot(), installed, fs::copy_options::recursive);
    shrinkPictures(harness.files, installed / "assets/lobby/assets/1");
    empty(installed / "assets/lobby/assets/sounds");
    for (const Path& picture : platform::filesBelow(harness.files, installed / "assets/preloader"))
        harness.files.writeScratch(picture, platform::encodePng(platform::Image::blank(1, 1)));

    for (const std::string& game : _games) {
        harness.installPack(game);
        const Path pack = _folder.path() / game;
        // Moves the pack out of the local harness's folder, so that it stays after the constructor
        // ends.
        fs::rename(harness.packFolder(game), pack);
        shrinkPictures(harness.files, pack / "assets/1");
        empty(pack / "sounds");
    }
}

// The install folder is shared by path, while the pack is copied, so what a run changes in its
// pack does not reach the next harness.
void ThinContent::install(test::Harness& harness, const std::string& game) const {
    harness.files.otherInstallRoot = _folder.path() / "install";
    fs::create_directories(harness.packFolder(game));
    fs::copy(_folder.path() / game, harness.packFolder(game), fs::copy_options::recursive);
}

} // namespace korvane::fuzz
