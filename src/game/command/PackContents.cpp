/*
 * The check walks the configuration's JSON and looks up the names it finds among the loaded
 * assets, throwing at the first one missing. Keys decide what a string names, so the walk needs no
 * knowledge of the blocks' layout. Symbols get a second pass, because their pictures are found by
 * the plain key \"name\", which the walk does not test.
 */
#include "game/command/PackContents.hpp"

#include "core/Json.hpp"
#include "engine/assets/AssetManager.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane::game {
namespace {

// The view points into the JSON and is valid only as long as that object lives unchanged. A value
// that is not text gives an empty view.
std::string_view textAt(const core::Json& object, std::string_view key) {
    const core::Json& value = core::at(object, key);
    return value.is_string() ? std::string_view(value.get_ref<const std::string&>()) : std::string_view();
}

/// A picture or video of that very name, or the frames of an animation: the name followed by digits.
bool holds(const engine::AssetManager& assets, const std::string& name) {
    // The lookup drops folder and extension: \"intro.mp4\" is sought as \"intro\", first as a
    // video and then as a texture. A name without an extension can also match animation frames.
    const std::filesystem::path file(name);
    if (file.has_extension())
        return assets.video(file.stem().string()).has_value() || assets.texture(file.stem().string()) != nullptr;
    return assets.texture(name) != nullptr || !assets.frames(name).empty();
}

// Both \"texture\" and \"buttonTexture\" match; \"textures\" does not.
bool namesPicture(std::string_view key) {
    return key == "texture" || key.ends_with("Texture");
}

bool namesEmitter(std::string_view key) {
    return key == "config" || key == "atlasXML";
}

// Strings are tested where they are an object's values, since only there does a key say what they
// name. Elements of an array are searched for nested objects.
void requireNamed(const core::Json& value, const engine::AssetManager& assets) {
    if (value.is_array()) {
        for (const core::Json& element : value)
            requireNamed(element, assets);
        return;
    }
    if (!value.is_object())
        return;
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        // An empty name means that nothing is to be shown, so it is not looked up.
        if (entry->is_string() && !entry->get_ref<const std::string&>().empty()) {
            const std::string& name = entry->get_ref<const std::string&>();
            if ((namesPicture(entry.key()) && !holds(assets, name)) || (namesEmitter(entry.key()) && !assets.xml(name)))
                throw std::runtime_error("The game's configuration names \"" + name + "\", which its pack lacks");
        }
        requireNamed(*entry, assets);
    }
}

} // namespace

void requireNamedAssets(const core::Json& configuration, const engine::AssetManager& assets) {
    // Nothing draws the pictures that the pay lines' entries name.
    for (auto block = configuration.begin(); block != configuration.end(); ++block)
        if (block.key() != "payLines")
            requireNamed(*block, assets);
    // A symbol is drawn from the picture, or the frames, of its name.
    const core::Json& symbols = core::at(configuration, "symbols.symbolList");
    if (!symbols.is_array())
        return;
    for (const core::Json& symbol : symbols) {
        // Copied into a string because the lookup and the message both need one.
        const std::string name(textAt(symbol, "name"));
        if (!holds(assets, name))
            throw std::runtime_error("The game's symbol \"" + name + "\" has no picture in its pack");
    }
}

} // namespace korvane::game
