#pragma once

namespace korvane::core {
class EventRegistry;
class Logger;
} // namespace korvane::core

namespace korvane::engine {
class AssetManager;
}

namespace korvane::lobby {

class GameManagerModel;
class IGameSoundService;
class ILobbySoundService;

/// Applies the current game's sound configuration or, without a game, the lobby's:
/// `execute<ConfigureSoundsCommand>(&loader.assetManager())`. A game stays silent until its sounds are enabled.
struct ConfigureSoundsCommand {
    engine::AssetManager* const& assets;
    core::Logger& logger;
    const core::EventRegistry& events;
    const GameManagerModel& gameManager;
    ILobbySoundService& lobbySounds;
    IGameSoundService& gameSounds;

    void execute() const;
};

} // namespace korvane::lobby
