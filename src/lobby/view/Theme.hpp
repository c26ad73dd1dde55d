#pragma once

#include "engine/controls/toolkit/Theme.hpp"

#include <memory>
#include <string_view>

namespace korvane::engine {
class Engine;
class TextureAtlas;
} // namespace korvane::engine

namespace korvane::lobby {

/// The look of the toolkit's controls in the lobby: one bitmap font, a small palette, and skins from the lobby's atlas.
class BaseVaroSlotsTheme : public engine::toolkit::Theme {
public:
    static constexpr std::string_view FONT_NAME = "fontScoreBoard";
    static constexpr engine::Color PRIMARY_BACKGROUND_COLOR = 0x4A4137;
    static constexpr engine::Color LIGHT_TEXT_COLOR = 0xE5E5E5;
    static constexpr engine::Color DARK_TEXT_COLOR = 0x1A1816;
    static constexpr engine::Color LIGHT_DISABLED_TEXT_COLOR = 0x8A8A8A;
    static constexpr engine::Color DARK_DISABLED_TEXT_COLOR = 0x383430;
    static constexpr engine::Color MODAL_OVERLAY_COLOR = 0x29241E;
    static constexpr double MODAL_OVERLAY_ALPHA = 0.8;

protected:
    /// Sets the stage's colour, the modal overlay and the focus management, and registers the style functions.
    void initialize(engine::Engine& engine, const engine::TextureAtlas& atlas);
};

/// The theme that the lobby builds and hands to `Engine::setTheme`. It is complete when constructed.
class VaroSlotsTheme final : public BaseVaroSlotsTheme {
public:
    /// Throws without an atlas. A texture that the atlas lacks leaves its skin empty.
    VaroSlotsTheme(engine::Engine& engine, std::shared_ptr<const engine::TextureAtlas> lobbyAtlas,
                   double uiScaleFactor);

    const std::shared_ptr<const engine::TextureAtlas> atlas;
    /// The theme's own sizes are fixed, and not multiplied by it.
    const double scaleFactor;
};

} // namespace korvane::lobby
