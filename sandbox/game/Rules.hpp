#pragma once

#include "sandbox/Types.hpp"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace korvane::sandbox {

struct BetLimits {
    Money min = 0;
    Money max = 0;
    Money step = 0;

    bool allow(Money bet) const { return bet >= min && bet <= max && (bet - min) % step == 0; }
};

inline constexpr int REELS = 5;
inline constexpr int ROWS = 3;

/// A symbol's id is one capital letter, so a strip is a text. Three letters have a meaning of their own.
using Symbol = char;
/// Stands for any symbol but the scatter and the doubler.
inline constexpr Symbol WILD = 'W';
/// Pays times the total bet wherever it lands, and awards free spins.
inline constexpr Symbol SCATTER = 'S';
/// Doubles the win of the spin in which it shows.
inline constexpr Symbol DOUBLER = 'M';

inline constexpr int SCATTERS_FOR_FREE_SPINS = 3;

using Strips = std::array<std::string, REELS>;
/// One row for each reel.
using Rows = std::array<int, REELS>;

struct SymbolRules {
    /// The name of its picture in the game pack.
    std::string name;
    /// By the number of symbols, as multiples of the bet per line.
    std::array<int, REELS + 1> pays{};
};

struct SlotRules {
    /// Whether a spin names its total bet, and plays all lines, instead of its bet per line and its lines.
    bool totalBet = false;
    /// Per line.
    BetLimits bet;
    std::map<Symbol, SymbolRules> symbols;
    std::vector<Rows> lines;
    Strips normalStrips;
    Strips freeStrips;
    int freeSpins = 0;
    /// In free spins a wild stays where it lands.
    bool stickyWilds = false;
    /// A wild fills its reel if a line then wins.
    bool expandedWilds = false;
    /// Free spins get a symbol that fills its reels, and then pays on every line whether they adjoin or not.
    bool expandingSymbol = false;

    const Strips& strips(bool free) const { return free ? freeStrips : normalStrips; }
};

struct NumberRules {
    BetLimits bet;
    int numbers = 0;
    int drawn = 0;
    int minPicks = 0;
    int maxPicks = 0;
    /// No draw pays more.
    Money maxWin = 0;
    /// Multiplies a paid round's win if the last number is a hit; 0 without a power ball.
    int powerMultiplier = 0;
    /// Awarded by a paid round that wins with the first number as a hit.
    int freeRounds = 0;
    /// Element k - 1 is for k picks: multiples of the bet by the number of hits.
    std::vector<std::map<int, int>> pays;
};

/// The games by id: the names of the rules files.
struct Catalogue {
    std::map<std::string, SlotRules> slots;
    std::map<std::string, NumberRules> numberGames;

    /// Reads `games/*.json`. Throws, naming the file, if rules are incomplete or contradict themselves.
    static Catalogue load(const std::filesystem::path& dataFolder);
};

} // namespace korvane::sandbox
