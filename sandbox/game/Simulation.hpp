#pragma once

#include "sandbox/game/Dice.hpp"
#include "sandbox/game/Rules.hpp"

namespace korvane::sandbox {

/// What many paid rounds at the minimum bet came to, with their free rounds and without the gamble, which is fair.
struct Tally {
    std::int64_t rounds = 0;
    std::int64_t winningRounds = 0;
    /// Paid rounds that awarded free ones.
    std::int64_t awards = 0;
    Money staked = 0;
    Money won = 0;
    Money wonInFreeRounds = 0;

    double returnRate() const { return static_cast<double>(won) / static_cast<double>(staked); }
};

/// On all lines.
Tally simulate(const SlotRules& rules, std::int64_t rounds, Dice dice);
Tally simulate(const NumberRules& rules, int picks, std::int64_t rounds, Dice dice);

} // namespace korvane::sandbox
