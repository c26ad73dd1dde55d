#pragma once

#include "core/Injector.hpp"

namespace korvane::core {
class CommandMap;
class Logger;
class TweenClock;
} // namespace korvane::core

namespace korvane::engine {
class Engine;
}

namespace korvane::baseGame {
class IBaseGameStateModel;
}

namespace korvane::game {
class IGameInitService;
}

namespace korvane::lobby {

class CreditModel;
class GameManagerModel;
class IGameLoaderService;
class IGameSoundService;
class ILobbyLoaderService;
class ILobbySoundService;
class LobbyModel;
class LobbyScreenManagerModel;
struct GameChosenVO;
struct LobbyAssetLoadingProgress;

/// Enters a game: shows its screen, asks the server to set it up and starts loading it. A game that cannot be
/// hosted is only logged.
struct GameChosenCommand {
    const GameChosenVO& chosen;
    core::Logger& logger;
    core::CommandMap& commands;
    const LobbyModel& lobby;
    GameManagerModel& gameManager;
    CreditModel& credits;
    LobbyScreenManagerModel& screens;
    ILobbySoundService& lobbySounds;
    IGameSoundService& gameSounds;
    game::IGameInitService& gameInit;
    core::Lazy<baseGame::IBaseGameStateModel> state;

    void execute() const;

private:
    bool canHost() const;
    void askServer() const;
};

/// Binds a fresh state model of the current game's kind.
struct ConfigureGameDependantModelMappingCommand {
    core::Injector& injector;
    const GameManagerModel& gameManager;

    void execute() const;
};

/// Loads the game's configuration and locale files.
struct LoadGameConfigCommand {
    const GameChosenVO& chosen;
    const LobbyModel& lobby;
    const GameManagerModel& gameManager;
    IGameLoaderService& loader;

    void execute() const;
};

/// Covers the stage with the game's picture and a progress bar, for at most a minute. Disposing the stage's child
/// "preloader" also ends its listening and that timer.
struct AddGamePreloaderCommand {
    engine::Engine& engine;
    core::TweenClock& clock;
    const LobbyModel& lobby;
    const GameManagerModel& gameManager;
    ILobbyLoaderService& lobbyLoader;
    LobbyAssetLoadingProgress& progress;

    void execute() const;
};

/// Hands the loaded configuration to the reader of its kind. Throws when it is not of the current game's kind.
struct ConfigureGameWithLoadedConfigCommand {
    core::CommandMap& commands;
    const GameManagerModel& gameManager;
    IGameLoaderService& loader;

    void execute() const;
};

/// Brings the menu back, with the lobby's stage and the game's sound switch.
struct GameDestroyedCommand {
    core::CommandMap& commands;
    LobbyModel& lobby;
    GameManagerModel& gameManager;
    LobbyScreenManagerModel& screens;
    ILobbySoundService& lobbySounds;

    void execute() const;
};

} // namespace korvane::lobby
