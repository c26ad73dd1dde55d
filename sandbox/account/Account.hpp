#pragma once

#include "sandbox/Types.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvane::sandbox {

/// A paid spin or draw with all that follows from it: its free rounds and its gamble.
struct Round {
    /// Of the latest spin or draw.
    std::string id;
    /// Seconds since the epoch.
    std::int64_t playedAt = 0;
    Money stake = 0;
    /// Won so far and not yet among the account's credits.
    Money win = 0;
    int freeLeft = 0;
    int freeTotal = 0;
    /// The latest reel stops or drawn numbers.
    std::vector<int> randoms;

    int lines = 0;
    char expandingSymbol = 0;
    unsigned stickyCells = 0;
    bool gambling = false;
    /// Drawn in this gamble, newest first.
    std::vector<int> cards;

    std::vector<int> picks;

    bool finished() const { return win == 0 && freeLeft == 0; }
};

/// The right to play one game on one connection. A player has one seat, so entering a game elsewhere takes it away.
struct Seat {
    ConnectionId connection = 0;
    std::string gameId;
    std::string token;
};

struct Account {
    std::string name;
    Money credits = 0;
    Money totalDeposit = 0;
    Money totalStaked = 0;
    /// When each kind of reward can be claimed again, in seconds since the epoch.
    std::map<std::string, std::int64_t> rewardsReadyAt;
    /// Digests of the user tokens in force, oldest first.
    std::vector<std::string> tokens;
    /// The unfinished rounds by game id.
    std::map<std::string, Round> rounds;
    std::optional<Seat> seat;

    /// The credits and every open win that is neither staked in a gamble nor part of running free rounds.
    Money balance() const;
    /// Null if that game has no unfinished round.
    Round* round(const std::string& gameId);
    /// Moves the win of that game's round to the credits and ends the round, unless it has free rounds left.
    void settle(const std::string& gameId);
};

} // namespace korvane::sandbox
