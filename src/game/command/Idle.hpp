#pragma once

#include "core/Injector.hpp"

namespace korvane::platform {
class ISystem;
}

namespace korvane::lobby {
class CreditModel;
}

namespace korvane::baseGame {
class IBaseGameStateModel;
}

namespace korvane::bingoGame {
struct BingoStartClicked;
}

namespace korvane::game {

class FreeSpinModel;
class GameLocaleModel;
struct NoMoreCredits;
struct StartClicked;

// What both kinds of game do between rounds.

/// Leaves a slot game's idle and enters it again inside the call, so that the screen and the idle's decision are
/// brought up to date.
void restartSlotIdle(baseGame::IBaseGameStateModel& state);

/// Whether no bet is affordable and no free spins run. The info bar then says so, and should go on saying it.
bool outOfCredits(const lobby::CreditModel& credits, const FreeSpinModel& freeSpins);

/// Applies a balance that was pushed during the round and fits the bet to it, or tells the player that none fits.
struct HandleGameIdleCreditsCommand {
    baseGame::IBaseGameStateModel& state;
    lobby::CreditModel& credits;
    const FreeSpinModel& freeSpins;
    GameLocaleModel& locale;
    NoMoreCredits& noMoreCredits;

    void execute() const;
};

/// Keeps the device awake while auto play runs, and lets it sleep otherwise.
struct SetKeepAwakeCommand {
    platform::ISystem& system;
    core::Lazy<baseGame::IBaseGameStateModel> state;

    void execute() const;
};

/// Switches auto play over. Switching it on also presses start, and is refused while a series of free spins runs.
struct AutoPlayClickedCommand {
    baseGame::IBaseGameStateModel& state;
    const FreeSpinModel& freeSpins;
    StartClicked& slotStartClicked;
    bingoGame::BingoStartClicked& bingoStartClicked;

    void execute() const;
};

} // namespace korvane::game
