#pragma once

#include "sandbox/game/Dice.hpp"
#include "sandbox/game/Rules.hpp"

#include <string_view>

namespace korvane::sandbox {

/// What a draw's win depends on besides its numbers. The picks are distinct and within the rules.
struct DrawTerms {
    std::vector<int> picks;
    Money bet = 0;
    bool free = false;
};

struct Draw {
    std::vector<int> hits;
    Money winBeforePower = 0;
    bool powerBall = false;
    Money win = 0;
    int freeRoundsWon = 0;
};

/// Begins with the wanted numbers, leaving out repeats and those that the game does not have, and goes on by chance.
std::vector<int> drawNumbers(const NumberRules& rules, const std::vector<int>& wanted, Dice& dice);

Draw evaluateDraw(const NumberRules& rules, const DrawTerms& terms, const std::vector<int>& numbers);

/// A whole draw that gives these picks the named outcome; empty if the name is unknown.
std::vector<int> findNumbers(const NumberRules& rules, const std::vector<int>& picks, std::string_view outcome);

/// Whether the top pay, with the power ball, stays within the maximum win. The minimum bet is always allowed.
bool withinMaxWin(const NumberRules& rules, const DrawTerms& terms);

} // namespace korvane::sandbox
