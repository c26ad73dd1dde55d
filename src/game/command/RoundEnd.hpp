#pragma once

namespace korvane::core {
class CommandMap;
class Logger;
} // namespace korvane::core

namespace korvane::net {
class UserModel;
}

namespace korvane::lobby {
class CreditModel;
class GameManagerModel;
} // namespace korvane::lobby

namespace korvane::game {

class BonusModel;
class FreeSpinModel;
class GameLocaleModel;
class ISlotGameStateModel;
class PayLineModel;
class SlotConfigModel;
class SlotReelsModel;

// From the presented wins to idle, and from there to the next spin.

/// Chooses between the next free spin, the end of the series, the gamble's offer and the end of the round.
struct TransitionFromPaylinesCommand {
    ISlotGameStateModel& state;
    core::CommandMap& commands;
    const SlotConfigModel& config;
    const FreeSpinModel& freeSpins;
    const BonusModel& bonus;

    void execute() const;
};

/// After the last free spin: shows the series' win if the game has that pop-up, and then offers the gamble.
struct FreeSpinEndedCommand {
    ISlotGameStateModel& state;
    const SlotConfigModel& config;
    FreeSpinModel& freeSpins;

    void execute() const;
};

/// Counts the win into the balance, unless free spins are left, and then enters idle.
struct SlotGameRoundEndedCommand {
    ISlotGameStateModel& state;
    const SlotConfigModel& config;
    lobby::CreditModel& credits;
    FreeSpinModel& freeSpins;
    PayLineModel& payLines;

    void execute() const;
};

/// Decides what an idle leads to. Resumed play and free spins come before the server's switches.
struct SlotGameIdleCommand {
    ISlotGameStateModel& state;
    core::CommandMap& commands;
    SlotReelsModel& reels;
    const lobby::CreditModel& credits;
    FreeSpinModel& freeSpins;
    const BonusModel& bonus;
    GameLocaleModel& locale;

    void execute() const;

private:
    /// Returns whether there was any.
    bool pickUpInterruptedPlay() const;
    void playOn() const;
};

/// Starts the next free spin after its delay. With the debug flag on, it waits for the start button.
struct HandleSlotFreeSpinCommand {
    ISlotGameStateModel& state;
    core::CommandMap& commands;
    const SlotConfigModel& config;
    const lobby::GameManagerModel& gameManager;

    void execute() const;
};

/// Starts the next spin after the auto-play delay, if auto play is still on by then.
struct HandleSlotAutoPlayCommand {
    ISlotGameStateModel& state;
    core::CommandMap& commands;
    core::Logger& logger;
    const net::UserModel& user;
    const SlotConfigModel& config;
    GameLocaleModel& locale;

    void execute() const;
};

} // namespace korvane::game
