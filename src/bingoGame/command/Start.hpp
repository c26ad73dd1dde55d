#pragma once

namespace korvane::core {
class CommandMap;
class Logger;
} // namespace korvane::core

namespace korvane::lobby {
class CreditModel;
struct CurrencyChanger;
} // namespace korvane::lobby

namespace korvane::game {
class BonusModel;
class FreeSpinModel;
class GameLocaleModel;
} // namespace korvane::game

/// From the idle to a round's request.
namespace korvane::bingoGame {

class BingoConfigModel;
class IBingoGameStateModel;
class IBingoStartGameService;

/// Decides what follows a round: interrupted play, a free round, an automatic one, or waiting for the player.
struct BingoGameIdleCommand {
    IBingoGameStateModel& state;
    const game::FreeSpinModel& freeSpins;
    core::CommandMap& commands;

    void execute() const;

private:
    void playOn() const;
};

/// Invites the player to play, in turns with the last win.
struct ShowBingoIdleMessagesCommand {
    const lobby::CreditModel& credits;
    const lobby::CurrencyChanger& changer;
    const game::FreeSpinModel& freeSpins;
    game::GameLocaleModel& locale;

    void execute() const;
};

struct HandleBingoFreeSpinCommand {
    IBingoGameStateModel& state;
    const BingoConfigModel& config;

    void execute() const;
};

/// Starts the next round after a delay, if auto play is still on by then.
struct HandleBingoAutoPlayCommand {
    IBingoGameStateModel& state;
    const BingoConfigModel& config;
    core::CommandMap& commands;

    void execute() const;
};

struct BingoStartClickedCommand {
    IBingoGameStateModel& state;
    const lobby::CreditModel& credits;
    game::BonusModel& bonus;
    core::CommandMap& commands;
    core::Logger& logger;

    void execute() const;
};

/// Takes the stake and asks for the draw, or starts a free round while some are left.
struct BingoGameStartedCommand {
    lobby::CreditModel& credits;
    const game::FreeSpinModel& freeSpins;
    game::GameLocaleModel& locale;
    IBingoStartGameService& draws;
    core::CommandMap& commands;

    void execute() const;
};

struct StartBingoFreeSpinCommand {
    const IBingoGameStateModel& state;
    const game::FreeSpinModel& freeSpins;
    game::GameLocaleModel& locale;
    IBingoStartGameService& draws;

    void execute() const;
};

// No step of a number game enters the states of the gamble, and a suspended game has nothing to do.

struct BingoGameSuspendedCommand {
    void execute() const {}
};

struct BingoAskForGambleCommand {
    void execute() const {}
};

struct BingoStartBonusCommand {
    void execute() const {}
};

struct BingoBonusResumedCommand {
    void execute() const {}
};

} // namespace korvane::bingoGame
