#pragma once

#include "engine/texture/Texture.hpp"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::core {
class Logger;
}

namespace korvane::engine {
class AssetManager;
}

namespace korvane::ui {

/// Something that a game's screen could not find or read in its pack, or that the pack lacks for the server's game.
/// The pack cannot be played, and is refused.
struct PackFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How a builder reads the layers of a pack.
enum class PackRules {
    /// The lobby's, which ships with the client: what a layer lacks is logged by name and the layer built blank, and
    /// a frame animation takes every picture whose name begins with its prefix.
    Lenient,
    /// A game pack's: what a layer lacks is thrown as a `PackFault`, so that the pack is refused before anything is
    /// staked, and a frame animation takes the pictures named its prefix followed by digits, so that "buttonStartDown"
    /// is no frame of "buttonStart".
    Strict,
};

/// Logs the fault as an error, or throws it.
void tellLacking(PackRules rules, core::Logger& logger, const std::string& fault);

/// The frames of a frame animation, by the rules; empty where there are none.
std::vector<engine::TexturePtr> framesOf(PackRules rules, const engine::AssetManager& assets, std::string_view prefix);

} // namespace korvane::ui
