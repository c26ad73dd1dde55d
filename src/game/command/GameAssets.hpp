#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane::core {
class CommandMap;
class FrameClock;
class Logger;
} // namespace korvane::core

namespace korvane::engine {
class AssetManager;
class Engine;
} // namespace korvane::engine

namespace korvane::lobby {
class GameManagerModel;
class IGameLoaderService;
class IGameSoundService;
class LobbyLocaleModel;
class LobbyModel;
struct GameChosen;
struct UISettingsRef;
struct UISettingsVO;
} // namespace korvane::lobby

namespace korvane::baseGame {
class IBaseGameStateModel;
}

namespace korvane::bingoGame {
class BingoConfigModel;
}

namespace korvane::game {

class GameLocaleModel;
class ITargetService;
class SlotConfigModel;
class WinLineBoxManager;
struct GameIDUpdated;
struct PackRefusedVO;

// A game's pack loads in two batches: its configuration and texts, which choose the texture scale, and then its
// textures and sounds.

/// Lets nothing through once both batches have been taken.
struct GameAssetsLoadedGuard {
    const baseGame::IBaseGameStateModel& state;
    core::Logger& logger;

    bool approve() const;
};

/// Takes a completed batch. A configuration, a locale or a picture that did not load, a configuration that cannot be
/// read, or one that lacks what its game needs to be played and left, makes the pack unusable; a sound that did not
/// load is only missed.
struct GameAssetsLoadedCommand {
    baseGame::IBaseGameStateModel& state;
    core::CommandMap& commands;
    core::Logger& logger;
    const lobby::GameManagerModel& gameManager;
    const lobby::LobbyModel& lobby;
    lobby::IGameLoaderService& loader;
    const SlotConfigModel& slotConfig;
    const bingoGame::BingoConfigModel& bingoConfig;

    void execute() const;

private:
    std::optional<std::string> faultOfBatch() const;
    void refusePack(std::string fault) const;
    void passOverRemoteConfiguration(std::string_view fault) const;
    void takeConfiguration() const;
    void takeTexturesAndSounds() const;
    lobby::UISettingsVO& uiSettings() const;
};

/// Makes the running game's pack unusable for the fault, whether its files did not load or its screen could not be
/// built from them: the game ends as soon as the server has opened it, which takes the pack away, tells the player and
/// offers the download again.
///
/// A screen that could not be built from a remote configuration passes that over instead: the game ends and is
/// entered again from the pack's own.
struct RefusePackCommand {
    const PackRefusedVO& refused;
    baseGame::IBaseGameStateModel& state;
    core::CommandMap& commands;
    core::Logger& logger;
    lobby::GameManagerModel& gameManager;
    core::FrameClock& clock;
    lobby::GameChosen& gameChosen;

    void execute() const;
};

/// Ends a game whose pack is unusable as leaving it would, which takes the pack away. It waits for the server to have
/// opened the game, so that the exit names it.
struct LeaveUnusablePackCommand {
    core::CommandMap& commands;

    void execute() const;
};

/// Reads the pack's test codes. A pack without the file has none.
struct ConfigureTargetedCodesCommand {
    engine::AssetManager* const& assets;
    const lobby::GameManagerModel& gameManager;
    ITargetService& testCodes;

    void execute() const;
};

/// Reads the pack's texts in the player's language. Throws when the pack has none.
struct ConfigureGameLocaleCommand {
    engine::AssetManager* const& assets;
    const lobby::GameManagerModel& gameManager;
    const lobby::LobbyLocaleModel& lobbyLocale;
    GameLocaleModel& locale;

    void execute() const;
};

/// Starts the second batch.
struct LoadGameAssetsCommand {
    const lobby::UISettingsRef& chosen;
    const lobby::GameManagerModel& gameManager;
    lobby::IGameLoaderService& loader;

    void execute() const;
};

/// Hands the textures to the views, with the scale by which they multiply design units.
struct PopulateLoadedTexturesCommand {
    const lobby::UISettingsRef& chosen;
    lobby::GameManagerModel& gameManager;
    lobby::IGameLoaderService& loader;
    core::Logger& logger;
    WinLineBoxManager& boxes;

    void execute() const;
};

/// Stretches the preloader over the stage, whose size the game's settings have changed.
struct FixGamePreloaderCommand {
    engine::Engine& engine;

    void execute() const;
};

struct RemoveStagePreloaderCommand {
    engine::Engine& engine;

    void execute() const;
};

/// Uncovers the built screen and gives the game its sound.
struct GameInitializedCommand {
    core::CommandMap& commands;
    const lobby::GameManagerModel& gameManager;
    lobby::IGameSoundService& sounds;
    const GameLocaleModel& locale;
    GameIDUpdated& gameIDUpdated;

    void execute() const;
};

} // namespace korvane::game
