#pragma once

#include "core/Injector.hpp"
#include "game/model/vo/Session.hpp"

namespace korvane::core {
class CommandMap;
class FrameClock;
class Logger;
} // namespace korvane::core

namespace korvane::lobby {
class CreditModel;
class GameManagerModel;
class IGameLoaderService;
class IGameSoundService;
class LobbyBalanceModel;
class LobbyLocaleModel;
class NotificationModel;
} // namespace korvane::lobby

namespace korvane::baseGame {
class IBaseGameStateModel;
}

namespace korvane::social {
class FacebookModel;
}

namespace korvane::game {

class FreeSpinModel;
class GameLocaleModel;
class GameTokenModel;
class IGameExitService;
class ITargetService;
struct TeardownModel;

/// The one way out of a game of either kind: `execute<DestroyGameCommand>(DestroyGameVO{...})`. It does nothing
/// without a current game, or inside a teardown. A pack that did not load is taken away however its game ends.
struct DestroyGameCommand {
    const DestroyGameVO& request;
    TeardownModel& teardown;
    const social::FacebookModel& facebook;
    const lobby::CreditModel& credits;
    const lobby::GameManagerModel& gameManager;
    core::CommandMap& commands;
    core::Lazy<baseGame::IBaseGameStateModel> state;

    void execute() const;
};

/// Logs why the game cannot go on, tears it down by force, and tells the player why they are back in the menu, unless
/// its pack is taken away, which says so itself.
struct AbortGameCommand {
    const AbortGameVO& abort;
    core::Logger& logger;
    core::CommandMap& commands;
    const lobby::GameManagerModel& gameManager;
    const lobby::LobbyLocaleModel& lobbyLocale;
    lobby::NotificationModel& notifications;
    core::Lazy<baseGame::IBaseGameStateModel> state;

    void execute() const;
};

struct SlotGameExitClickedCommand {
    core::CommandMap& commands;

    void execute() const;
};

/// Ends the game, if it still runs, logs the player out and says why.
struct LogOutOnErrorCommand {
    const ErrorVO& error;
    core::Logger& logger;
    const lobby::GameManagerModel& gameManager;
    const lobby::LobbyLocaleModel& lobbyLocale;
    lobby::NotificationModel& notifications;
    core::CommandMap& commands;

    void execute() const;
};

// Each kind's teardown runs the next three commands in this order, and clears its own models between them.

/// Stops all that is under way, ends the state model and hands the balance to the lobby.
struct StopPlayCommand {
    const DestroyGameVO& request;
    core::FrameClock& clock;
    lobby::CreditModel& credits;
    lobby::LobbyBalanceModel& lobbyBalance;
    core::Lazy<baseGame::IBaseGameStateModel> state;

    void execute() const;
};

/// Silences the game, tells the server if asked to, and clears the models that both kinds use.
struct CloseGameSessionCommand {
    const DestroyGameVO& request;
    const lobby::GameManagerModel& gameManager;
    lobby::IGameSoundService& sounds;
    IGameExitService& exitService;
    ITargetService& testCodes;
    GameTokenModel& token;
    GameLocaleModel& locale;
    FreeSpinModel& freeSpins;

    void execute() const;
};

/// Unbinds `IBaseGameStateModel`, lets the device sleep, brings the menu back and releases the game's assets, loaded or
/// still loading.
struct ReturnToLobbyCommand {
    core::Injector& injector;
    core::CommandMap& commands;
    lobby::GameManagerModel& gameManager;
    lobby::IGameLoaderService& loader;

    void execute() const;
};

} // namespace korvane::game
