#pragma once

#include "core/Record.hpp"

namespace korvane::engine {
class AssetManager;
}

namespace korvane::game {

// What a game needs of its pack to be played and left, checked before it can start. A pack that reads but lacks one of
// these would open on a screen without controls, or without a way out, and still take stakes.

/// Throws, naming it, unless the configuration's layers are a list that holds the screen's start and exit buttons,
/// shown, and its reels, or for a number game its buttons and its three number views.
void requireGameLayers(const core::Json& configuration, bool numberGame);

/// Throws, naming it, unless every picture, frame sequence, video and emitter that the configuration names was loaded.
void requireNamedAssets(const core::Json& configuration, const engine::AssetManager& assets);

} // namespace korvane::game
