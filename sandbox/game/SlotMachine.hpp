#pragma once

#include "sandbox/game/Dice.hpp"
#include "sandbox/game/Rules.hpp"

#include <optional>
#include <string_view>

namespace korvane::sandbox {

/// The strip index of each reel's middle row.
using Stops = std::array<int, REELS>;
/// The visible symbols, by reel and then by row.
using Window = std::array<std::array<Symbol, ROWS>, REELS>;

/// Marks a reel that takes no part in a win, and a win that lies on no line.
inline constexpr int NOWHERE = -1;

/// The bit that stands for one place of the window in a set of places.
constexpr unsigned cellAt(int reel, int row) {
    return 1U << (reel * ROWS + row);
}

/// What a spin depends on besides its stops.
struct SpinTerms {
    Money betPerLine = 0;
    int lines = 0;
    bool free = false;
    /// Of this series of free spins; 0 for none.
    Symbol expandingSymbol = 0;
    unsigned stickyCells = 0;
};

enum class WinKind { Line, ExpandedLine, Scatter, FreeSpins, Doubler };

struct Win {
    WinKind kind = WinKind::Line;
    int line = NOWHERE;
    Symbol symbol = 0;
    Rows rows{};
    Money amount = 0;
};

struct Spin {
    Stops stops{};
    /// As it landed, under the sticky wilds.
    Window window{};
    /// The window that the lines were paid on, if a wild or the expanding symbol has filled reels.
    std::optional<Window> expanded;
    std::vector<Win> wins;
    Money total = 0;
    int freeSpinsWon = 0;
    /// The earlier ones and those that this spin adds.
    unsigned stickyCells = 0;
};

/// The symbol in a row of a reel at its stop. Row -1 lies above the window, and row `ROWS` below it.
Symbol symbolAt(const std::string& strip, int stop, int row);

/// All but the wild, the scatter and the doubler: those that can become the expanding symbol.
std::string plainSymbols(const SlotRules& rules);

Stops randomStops(const Strips& strips, Dice& dice);

Spin evaluateSpin(const SlotRules& rules, const SpinTerms& terms, const Stops& stops);

/// Stops that give the named outcome, always the same for the same terms. None if the name is unknown or the outcome
/// is out of these terms' reach.
std::optional<Stops> findStops(const SlotRules& rules, const SpinTerms& terms, std::string_view outcome);

} // namespace korvane::sandbox
