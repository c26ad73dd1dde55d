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
class NotificationModel;
} // namespace korvane::lobby

namespace korvane::baseGame {
class IBaseGameStateModel;
}

namespace korvane::game {

class FreeSpinModel;

// The guards that both kinds of game put before a round. Each may act before it refuses.

struct GameInitializedGuard {
    const baseGame::IBaseGameStateModel& state;
    core::Logger& logger;

    bool approve() const;
};

/// Approves while free spins run or some bet is affordable; otherwise it switches auto play off.
struct BalanceAvailableGuard {
    baseGame::IBaseGameStateModel& state;
    const lobby::CreditModel& credits;
    const FreeSpinModel& freeSpins;
    core::Logger& logger;

    bool approve() const;
};

/// Tears the game down, with a notice, when the account may not play.
struct GameCanPlayGameGuard {
    const net::UserModel& user;
    lobby::NotificationModel& notifications;
    core::CommandMap& commands;

    bool approve() const;
};

/// Asked at idle. Acts on a switch of the server that is off, which ends the game.
struct ServerAllowsPlayGuard {
    const net::UserModel& user;
    core::CommandMap& commands;

    bool approve() const;
};

/// Asked at the last moment before a round starts, since lines and balance may have changed since the idle. It fits
/// the bet to the balance, and approves a free round or a stake between the minimum and the balance.
struct StakeCoveredGuard {
    const lobby::CreditModel& credits;
    const FreeSpinModel& freeSpins;
    core::CommandMap& commands;

    bool approve() const;
};

} // namespace korvane::game
