#pragma once

#include "game/model/GameLocaleModel.hpp"

namespace korvane::baseGame {
class IBaseGameStateModel;
}

namespace korvane::game {

class FreeSpinModel;
struct ShowGamePopUpMessage;

// What both kinds of game do about a series of free spins.

/// Says on the info bar which free spin of how many comes now.
void showFreeSpinCount(GameLocaleModel& locale, const FreeSpinModel& freeSpins, QueueOptions options = {.clear = true});

/// Tells the player that an interrupted series waits for the start button.
struct FreeSpinResumedCommand {
    GameLocaleModel& locale;
    const FreeSpinModel& freeSpins;

    void execute() const;
};

/// Composes the text that announces awarded free spins.
struct DisplayGamePopUpCommand {
    GameLocaleModel& locale;
    const FreeSpinModel& freeSpins;
    ShowGamePopUpMessage& showMessage;

    void execute() const;
};

/// Goes on with the round once the series' win has been shown.
struct FreeSpinPopUpAnimationFinishedCommand {
    baseGame::IBaseGameStateModel& state;

    void execute() const;
};

} // namespace korvane::game
