/*
 * Plays many paid rounds to measure what a game returns. Each paid round is evaluated by the same
 * functions that define the game's wins, its free rounds are played out at once, and count adds
 * both to the Tally. The dice come by value, so a run repeats from the same starting state and
 * leaves the caller's dice untouched.
 */
#include "sandbox/game/Simulation.hpp"

#include "sandbox/game/NumberDraw.hpp"
#include "sandbox/game/SlotMachine.hpp"

#include <numeric>

namespace korvane::sandbox {

namespace {

void count(Tally& tally, Money stake, Money win, int freeRounds, Money freeWin) {
    ++tally.rounds;
    // Only the paid round's own win makes it a winning round; free wins go into the two money
    // sums.
    tally.winningRounds += win > 0;
    tally.awards += freeRounds > 0;
    tally.staked += stake;
    tally.won += win + freeWin;
    tally.wonInFreeRounds += freeWin;
}

Money playFreeSpins(const SlotRules& rules, SpinTerms terms, int left, Dice& dice) {
    terms.free = true;
    if (rules.expandingSymbol) {
        const std::string candidates = plainSymbols(rules);
        // Chosen once, so the same symbol expands through the whole series.
        terms.expandingSymbol = candidates[dice.below(candidates.size())];
    }
    Money win = 0;
    // Spins won on the way lengthen the series: with 10 left, a first spin that wins 10 more
    // leaves 19.
    while (left-- > 0) {
        const Spin spin = evaluateSpin(rules, terms, randomStops(rules.freeStrips, dice));
        win += spin.total;
        left += spin.freeSpinsWon;
        // Passes the held wilds on to the next spin; without this each spin would start with none.
        terms.stickyCells = spin.stickyCells;
    }
    return win;
}

} // namespace

Tally simulate(const SlotRules& rules, std::int64_t rounds, Dice dice) {
    const SpinTerms terms{.betPerLine = rules.bet.min, .lines = static_cast<int>(rules.lines.size())};
    Tally tally;
    while (tally.rounds < rounds) {
        const Spin spin = evaluateSpin(rules, terms, randomStops(rules.normalStrips, dice));
        const Money freeWin = spin.freeSpinsWon ? playFreeSpins(rules, terms, spin.freeSpinsWon, dice) : 0;
        count(tally, terms.betPerLine * terms.lines, spin.total, spin.freeSpinsWon, freeWin);
    }
    return tally;
}

Tally simulate(const NumberRules& rules, int picks, std::int64_t rounds, Dice dice) {
    DrawTerms paid{.picks = std::vector<int>(picks), .bet = rules.bet.min};
    // Pays depend on the number and places of the hits, not on which numbers they are, so 1 to
    // `picks` will do.
    std::iota(paid.picks.begin(), paid.picks.end(), 1);
    const DrawTerms free{.picks = paid.picks, .bet = paid.bet, .free = true};
    Tally tally;
    while (tally.rounds < rounds) {
        const Draw draw = evaluateDraw(rules, paid, drawNumbers(rules, {}, dice));
        Money freeWin = 0;
        // Free rounds award no further ones, so this number is final.
        for (int played = 0; played < draw.freeRoundsWon; ++played)
            freeWin += evaluateDraw(rules, free, drawNumbers(rules, {}, dice)).win;
        count(tally, paid.bet, draw.win, draw.freeRoundsWon, freeWin);
    }
    return tally;
}

} // namespace korvane::sandbox
