#pragma once

#include "core/Record.hpp"

namespace korvane::engine {
class AssetManager;
}

namespace korvane::game {

/// Throws, naming it, unless every picture, frame sequence, video and emitter that the configuration names was loaded.
/// The game's screen checks what it builds as it builds it, once the server has opened the game; this check covers
/// what is shown only later, such as the gamble's cards, and comes as soon as the pictures are in.
void requireNamedAssets(const core::Json& configuration, const engine::AssetManager& assets);

} // namespace korvane::game
