#include "game/command/PackContents.hpp"

#include "bingoGame/model/vo/Vocabulary.hpp"
#include "core/Json.hpp"
#include "engine/assets/AssetManager.hpp"
#include "game/model/vo/Vocabulary.hpp"
#include "ui/model/vo/Vocabulary.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane::game {
namespace {

using ui::UILayerID;

std::string_view textAt(const core::Json& object, std::string_view key) {
    const core::Json& value = core::at(object, key);
    return value.is_string() ? std::string_view(value.get_ref<const std::string&>()) : std::string_view();
}

void require(bool present, std::string_view what) {
    if (!present)
        throw std::runtime_error("The game's layers have no usable \"" + std::string(what) + "\"");
}

/// A button is built where it stands at the top or within containers, at any depth.
const core::Json* findButton(const core::Json& layers, std::string_view name) {
    for (const core::Json& layer : layers) {
        const std::string_view id = textAt(layer, "id");
        if (id == UILayerID::BUTTON && textAt(layer, "name") == name)
            return &layer;
        if (const core::Json& children = core::at(layer, "children"); id == UILayerID::CONTAINER && children.is_array())
            if (const core::Json* found = findButton(children, name))
                return found;
    }
    return nullptr;
}

/// With a picture of its own, and unless the screen shows it only in a round, not hidden.
void requireButton(const core::Json& layers, std::string_view name, std::string_view type = {}) {
    const core::Json* button = findButton(layers, name);
    const bool shownAtRest = type != ui::ButtonType::TOGGLE;
    require(button && textAt(*button, "type") == type && !textAt(*button, "upState.texture").empty() &&
                (!shownAtRest || textAt(*button, "visible") != "false"),
            name);
}

/// The views that each kind of screen builds only from a top-level layer.
const core::Json& requireTopLayer(const core::Json& layers, std::string_view id) {
    for (const core::Json& layer : layers)
        if (textAt(layer, "id") == id)
            return layer;
    throw std::runtime_error("The game's layers have no usable \"" + std::string(id) + "\"");
}

bool holds(const engine::AssetManager& assets, const std::string& name) {
    const std::filesystem::path file(name);
    if (file.has_extension())
        return assets.video(file.stem().string()).has_value() || assets.texture(file.stem().string()) != nullptr;
    return assets.texture(name) != nullptr || !assets.textures(name).empty();
}

bool namesPicture(std::string_view key) {
    return key == "texture" || key.ends_with("Texture");
}

bool namesEmitter(std::string_view key) {
    return key == "config" || key == "atlasXML";
}

void requireNamed(const core::Json& value, const engine::AssetManager& assets) {
    if (value.is_array()) {
        for (const core::Json& element : value)
            requireNamed(element, assets);
        return;
    }
    if (!value.is_object())
        return;
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        if (entry->is_string() && !entry->get_ref<const std::string&>().empty()) {
            const std::string& name = entry->get_ref<const std::string&>();
            if ((namesPicture(entry.key()) && !holds(assets, name)) || (namesEmitter(entry.key()) && !assets.xml(name)))
                throw std::runtime_error("The game's configuration names \"" + name + "\", which its pack lacks");
        }
        requireNamed(*entry, assets);
    }
}

} // namespace

void requireGameLayers(const core::Json& configuration, bool numberGame) {
    const core::Json& layers = core::at(configuration, "ui.layers");
    require(layers.is_array() && !layers.empty(), "ui.layers");
    if (!numberGame) {
        requireButton(layers, ButtonName::START);
        requireButton(layers, ButtonName::EXIT);
        requireTopLayer(layers, UILayerID::SLOT_REELS);
        return;
    }
    using Button = bingoGame::BingoButtonName;
    for (const std::string_view name : {Button::EXIT, Button::START, Button::QUICK_TIP, Button::ERASE})
        requireButton(layers, name);
    requireButton(layers, Button::AUTO_START, ui::ButtonType::TOGGLE);
    requireTopLayer(layers, UILayerID::NUMBER_SELECT);
    requireTopLayer(layers, UILayerID::NUMBER_RESULT);
    require(core::at(requireTopLayer(layers, UILayerID::NUMBER_PAYS), "textField").is_object(), UILayerID::NUMBER_PAYS);
}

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
        const std::string name(textAt(symbol, "name"));
        if (!holds(assets, name))
            throw std::runtime_error("The game's symbol \"" + name + "\" has no picture in its pack");
    }
}

} // namespace korvane::game
