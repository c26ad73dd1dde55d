#pragma once

#include "core/Record.hpp"

namespace korvane::core {
class FrameClock;
}

namespace korvane::lobby {
class CreditModel;
struct CurrencyChanger;
} // namespace korvane::lobby

namespace korvane::game {
class FreeSpinModel;
class GameLocaleModel;
struct DisplayGamePopUp;
} // namespace korvane::game

/// From the server's draw to the next idle.
namespace korvane::bingoGame {

class BingoConfigModel;
class BingoNumberModel;
class IBingoCollectService;
class IBingoGameStateModel;
struct DrawResponseVO;

struct BingoStartGameResponseReceivedCommand {
    const DrawResponseVO& draw;
    IBingoGameStateModel& state;
    BingoNumberModel& numbers;
    lobby::CreditModel& credits;
    game::FreeSpinModel& freeSpins;
    game::GameLocaleModel& locale;

    void execute() const;
};

struct BingoNumbersAvailableCommand {
    IBingoGameStateModel& state;

    void execute() const;
};

/// The views start the display on the same event.
struct BingoStartDisplayingNumbersCommand {
    void execute() const {}
};

/// Goes on to the winnings if there are any to show, and to the round's end otherwise.
struct AllNumberAnimationUpdatedOnNumberAvailableCommand {
    IBingoGameStateModel& state;
    const BingoConfigModel& config;
    const lobby::CreditModel& credits;
    const game::FreeSpinModel& freeSpins;

    void execute() const;
};

/// Shows the win, then the power ball's win and the pop-ups of free rounds. Of the ends that it asks for, the earliest
/// counts.
struct WinningsDisplayCompleteCommand {
    IBingoGameStateModel& state;
    const BingoConfigModel& config;
    const BingoNumberModel& numbers;
    lobby::CreditModel& credits;
    const lobby::CurrencyChanger& changer;
    game::FreeSpinModel& freeSpins;
    game::GameLocaleModel& locale;
    game::DisplayGamePopUp& displayPopUp;
    core::FrameClock& clock;

    void execute() const;

private:
    void announce(core::Money win) const;
    void presentSpecialWin() const;
    void presentEnd() const;
};

/// Ends a finished series, and collects the win unless free rounds go on.
struct BingoGameEndedCommand {
    IBingoGameStateModel& state;
    const BingoConfigModel& config;
    BingoNumberModel& numbers;
    lobby::CreditModel& credits;
    game::FreeSpinModel& freeSpins;
    IBingoCollectService& collect;

    void execute() const;
};

} // namespace korvane::bingoGame
