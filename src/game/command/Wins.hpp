#pragma once

#include <string>

namespace korvane::core {
class CommandMap;
class Logger;
} // namespace korvane::core

namespace korvane::lobby {
class CreditModel;
struct CurrencyChanger;
} // namespace korvane::lobby

namespace korvane::game {

class FreeSpinModel;
class GameLocaleModel;
class ISlotGameStateModel;
class PayLineModel;
class SlotConfigModel;
class SlotReelsModel;
struct ApplyNewSymbolsToReels;
struct ApplyPendingWinVO;
struct PayLineVO;

// Showing a spin's wins: expanded symbols are swapped in, the lines are presented, the symbols are swapped back.

struct SpecialReelStateStartCommand {
    const SlotReelsModel& reels;
    ApplyNewSymbolsToReels& applyNewSymbols;

    void execute() const;
};

struct SpecialReelStateEndCommand {
    SlotReelsModel& reels;

    void execute() const;
};

/// Goes on once the reels have swapped their symbols, in either direction.
struct SymbolsApplyFinishedCommand {
    ISlotGameStateModel& state;
    core::CommandMap& commands;

    void execute() const;
};

struct PayLinesStartedCommand {
    PayLineModel& payLines;

    void execute() const;
};

struct PayLinesEndedCommand {
    ISlotGameStateModel& state;
    core::CommandMap& commands;
    const SlotReelsModel& reels;

    void execute() const;
};

/// Moves the win into the win display. The balance takes it only when the round ends.
struct ApplyPendingWinCommand {
    const ApplyPendingWinVO& update;
    lobby::CreditModel& credits;

    void execute() const;
};

/// Names the animated win on the info bar.
struct DisplayPayLineMessageCommand {
    const PayLineVO& line;
    core::Logger& logger;
    const SlotConfigModel& config;
    const lobby::CurrencyChanger& currency;
    GameLocaleModel& locale;

    void execute() const;

private:
    std::string symbolName() const;
};

struct StartSpecialSymbolPopUpSequenceCommand {
    const GameLocaleModel& locale;
    FreeSpinModel& freeSpins;

    void execute() const;
};

} // namespace korvane::game
