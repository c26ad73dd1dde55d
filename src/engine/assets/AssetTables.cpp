/*
 * Turns the decoded files of one load into named entries, in three passes over the same list:
 * pictures first, then every file but the fonts, then the fonts. Later passes look up what earlier
 * ones stored, so their order matters. The set of sheet names outlives the load and decides which
 * whole pictures stay out of `textures`.
 */
#include "engine/assets/AssetTables.hpp"

#include "engine/assets/Xml.hpp"
#include "engine/text/BitmapFont.hpp"
#include "engine/text/Fonts.hpp"

#include <fmt/core.h>

namespace korvane::engine {
namespace {

using Xml = std::shared_ptr<const XmlElement>;

const Xml* fontIn(const LoadedAsset& asset) {
    const Xml* xml = std::get_if<Xml>(&asset.content);
    return xml && (*xml)->name == "font" ? xml : nullptr;
}

std::string nameOfFile(std::string_view file) {
    return AssetSource{std::string(file)}.name();
}

/// Worked out now, while the pack loads, so that the frame that first shows a picture has nothing to find out.
const TexturePtr& withPatches(const TexturePtr& texture) {
    texture->patches();
    return texture;
}

} // namespace

// An exception from one file is caught and recorded, so the rest still load. The failures come out
// pass by pass: one from a font follows one from an atlas, even if the font was queued first.
std::vector<LoadFailure> AssetTables::add(std::vector<LoadedAsset> assets, Fonts& fonts) {
    std::vector<LoadFailure> failures;
    const auto forEachAsset = [&](auto step) {
        for (LoadedAsset& asset : assets) {
            try {
                step(asset);
            } catch (const std::exception& failure) {
                failures.push_back({asset.source, failure.what()});
            }
        }
    };

    // Descriptions may come before their pictures, and a font's page may be a frame of an atlas.
    forEachAsset([this](LoadedAsset& asset) {
        // Moving the image out leaves the variant's alternative as it was, so the next pass still
        // knows the file for a picture.
        if (auto* image = std::get_if<platform::Image>(&asset.content))
            pictures[asset.source.name()] = Texture::fromImage(std::move(*image));
    });
    forEachAsset([this](LoadedAsset& asset) { addInOrder(asset); });
    forEachAsset([&](const LoadedAsset& asset) {
        if (const Xml* description = fontIn(asset))
            addFont(asset.source.name(), *description, fonts);
    });
    unlistSheets();
    return failures;
}

TexturePtr AssetTables::texture(std::string_view name) const {
    TexturePtr found = lookUp(textures, name);
    return found ? found : lookUp(pictures, name);
}

void AssetTables::addInOrder(LoadedAsset& asset) {
    const std::string name = asset.source.name();
    if (auto* object = std::get_if<core::SharedJson>(&asset.content)) {
        objects[name] = *object;
    } else if (auto* sound = std::get_if<std::shared_ptr<const platform::Sound>>(&asset.content)) {
        sounds[name] = *sound;
    } else if (auto* video = std::get_if<std::filesystem::path>(&asset.content)) {
        videos[name] = *video;
    } else if (std::holds_alternative<platform::Image>(asset.content)) {
        // An atlas queued earlier may have claimed this picture already; for one queued later,
        // `unlistSheets` takes it out again.
        if (!_sheetNames.contains(name))
            textures[name] = withPatches(pictures.at(name));
    } else if (!fontIn(asset)) {
        const Xml& xml = std::get<Xml>(asset.content);
        if (xml->name == "TextureAtlas")
            addAtlas(name, *xml);
        xmls[name] = xml;
    }
}

void AssetTables::addAtlas(const std::string& name, const XmlElement& description) {
    // A picture with the atlas's own name wins over `imagePath`: with hero.xml and hero.png
    // loaded, the attribute is not read.
    const std::string sheetName =
        pictures.contains(name) ? name : nameOfFile(description.attribute("imagePath").value_or(""));
    if (!pictures.contains(sheetName))
        throw AssetError(fmt::format("the atlas has no picture \"{}\"", name));

    // The whole atlas is built before its frames are listed, so a bad entry in it adds none of
    // them.
    auto atlas = std::make_shared<const TextureAtlas>(takeAsSheet(sheetName), description);
    for (const auto& [frameName, frame] : atlas->frames())
        textures[frameName] = withPatches(frame);
    atlases[name] = std::move(atlas);
}

void AssetTables::addFont(const std::string& name, const Xml& description, Fonts& fonts) {
    // A page that is a whole picture becomes a sheet; otherwise it may be a frame that an atlas
    // brought.
    const auto pageOf = [this](std::string_view file) {
        const std::string pageName = nameOfFile(file);
        return pictures.contains(pageName) ? takeAsSheet(pageName) : texture(pageName);
    };
    fonts.registerFont(name, std::make_shared<const BitmapFont>(*description, pageOf));
    xmls[name] = description;
}

TexturePtr AssetTables::takeAsSheet(const std::string& name) {
    _sheetNames.insert(name);
    return pictures.at(name);
}

void AssetTables::unlistSheets() {
    // The pointers are compared because a frame may bear its sheet's name, and only the whole
    // picture is to go.
    for (const std::string& name : _sheetNames)
        if (lookUp(textures, name) == pictures.at(name))
            textures.erase(name);
}

} // namespace korvane::engine
