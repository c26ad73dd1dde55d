#pragma once

namespace korvane::core {
class CommandMap;
class Logger;
} // namespace korvane::core

namespace korvane::lobby {
class CreditModel;
}

namespace korvane::game {

class BonusModel;
class FreeSpinModel;
class GameLocaleModel;
class ISlotGameStateModel;
class ISpinService;
class PayLineModel;
class SlotReelsModel;
struct ReelStoppedVO;
struct SpinResponseVO;
struct SymbolStopped;

// From the start button to the stopped reels.

/// Starts a spin now, or as soon as the ending round allows.
struct SlotStartClickedCommand {
    ISlotGameStateModel& state;
    core::CommandMap& commands;
    core::Logger& logger;
    BonusModel& bonus;

    void execute() const;

private:
    void startAtNextIdle() const;
};

/// Enters "gameStarted*" at once if the stake is covered. Every start of a spin goes through here.
struct StartSpinCommand {
    ISlotGameStateModel& state;
    core::CommandMap& commands;

    void execute() const;
};

struct SlotGameStartedCommand {
    ISlotGameStateModel& state;
    core::CommandMap& commands;
    PayLineModel& payLines;
    const FreeSpinModel& freeSpins;

    void execute() const;
};

struct StartNormalSpinCommand {
    GameLocaleModel& locale;
    ISpinService& spins;

    void execute() const;
};

struct StartSlotFreeSpinCommand {
    GameLocaleModel& locale;
    const FreeSpinModel& freeSpins;
    ISpinService& spins;

    void execute() const;
};

/// Applies a spin's outcome, spread over several frames so that the spinning reels do not stutter.
struct SlotSpinResponseReceivedCommand {
    const SpinResponseVO& spin;
    ISlotGameStateModel& state;
    lobby::CreditModel& credits;
    SlotReelsModel& reels;
    PayLineModel& payLines;
    GameLocaleModel& locale;
    FreeSpinModel& freeSpins;

    void execute() const;
};

/// Stopping the reels is their own answer to the event.
struct StopAvailableCommand {
    void execute() const {}
};

/// Raises an event for each symbol of a landing reel, for sounds to follow.
struct ReelStoppedCommand {
    const ReelStoppedVO& reel;
    SymbolStopped& symbolStopped;

    void execute() const;
};

struct AllReelsStoppedCommand {
    ISlotGameStateModel& state;

    void execute() const;
};

/// Chooses between expanding symbols, presenting wins and ending the round.
struct ReelsStoppedCommand {
    ISlotGameStateModel& state;
    core::CommandMap& commands;
    const SlotReelsModel& reels;
    const PayLineModel& payLines;

    void execute() const;
};

struct HandleReelsStoppedWithoutWin {
    ISlotGameStateModel& state;
    core::CommandMap& commands;
    const FreeSpinModel& freeSpins;
    GameLocaleModel& locale;

    void execute() const;
};

} // namespace korvane::game
