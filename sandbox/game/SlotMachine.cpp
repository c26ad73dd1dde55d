/*
 * Evaluates a slot spin from its reel stops and searches for stops that give a named outcome.
 * evaluateSpin fills the window, then adds line wins, then scatter wins, sums them and lets the
 * doubler act on the sum. The steps pass their results on through one Spin, so their order
 * matters. The window as it landed stays in `window`, and the one with filled reels goes into
 * `expanded`. Scatters and doublers are read from the first, so a filled reel cannot hide them.
 */
#include "sandbox/game/SlotMachine.hpp"

#include <algorithm>

namespace korvane::sandbox {

namespace {

constexpr Rows NO_ROWS{NOWHERE, NOWHERE, NOWHERE, NOWHERE, NOWHERE};
// At 2 per line on 20 lines the stake is 40, so a big win starts at 600.
constexpr int BIG_WIN_IN_STAKES = 15;
// Some outcomes cannot occur under some rules, such as a doubler when no strip has one, so the
// search must end.
constexpr int SEARCH_LIMIT = 50'000;

bool isPlain(Symbol symbol) {
    return symbol != WILD && symbol != SCATTER && symbol != DOUBLER;
}

int countOf(const Rows& rows) {
    // Counts reels, not cells: rows set on three reels and NOWHERE on two give 3.
    return REELS - static_cast<int>(std::ranges::count(rows, NOWHERE));
}

int payOf(const SlotRules& rules, Symbol symbol, const Rows& rows) {
    const auto found = rules.symbols.find(symbol);
    // A symbol without rules pays 0. So does an empty set of rows, since the rules accept no pay
    // for a count of 0.
    return found == rules.symbols.end() ? 0 : found->second.pays[countOf(rows)];
}

/// A row in which each reel shows the symbol.
Rows rowsOf(const Window& window, Symbol symbol) {
    Rows rows = NO_ROWS;
    for (int reel = 0; reel < REELS; ++reel) {
        for (int row = 0; row < ROWS; ++row) {
            // If a reel shows the symbol twice, the lower row is kept and the reel still counts
            // once.
            if (window[reel][row] == symbol)
                rows[reel] = row;
        }
    }
    return rows;
}

/// Fills the reels that show the symbol. Scatters stay, so that their win can still be shown.
Window filledWith(Window window, Symbol symbol) {
    const Rows rows = rowsOf(window, symbol);
    for (int reel = 0; reel < REELS; ++reel) {
        if (rows[reel] != NOWHERE)
            std::ranges::replace_if(
                window[reel], [](Symbol other) { return other != SCATTER; }, symbol);
    }
    return window;
}

/// The unbroken run of the symbol and wilds from the left.
Rows runOf(const Window& window, const Rows& line, Symbol symbol) {
    Rows rows = NO_ROWS;
    for (int reel = 0; reel < REELS; ++reel) {
        // Scatters and doublers end the run, as a wild does not stand for them.
        const Symbol shown = window[reel][line[reel]];
        if (shown != symbol && shown != WILD)
            break;
        rows[reel] = line[reel];
    }
    return rows;
}

/// Every place of the line that shows the symbol.
Rows placesOf(const Window& window, const Rows& line, Symbol symbol) {
    Rows rows = NO_ROWS;
    for (int reel = 0; reel < REELS; ++reel) {
        if (window[reel][line[reel]] == symbol)
            rows[reel] = line[reel];
    }
    return rows;
}

/// A line pays once, in whichever way pays most.
Win bestWinOnLine(const SlotRules& rules, const SpinTerms& terms, const Window& window, int index, Symbol expanded) {
    const Rows& line = rules.lines[index];
    Win best;
    const auto consider = [&](WinKind kind, Symbol symbol, const Rows& rows) {
        const Money amount = payOf(rules, symbol, rows) * terms.betPerLine;
        // Only a higher amount replaces the best, so on a tie the way considered first stays, and
        // a line without a pay keeps its amount of 0.
        if (amount > best.amount)
            best = {kind, index, symbol, rows, amount};
    };

    if (expanded)
        consider(WinKind::ExpandedLine, expanded, placesOf(window, line, expanded));
    const Rows wilds = runOf(window, line, WILD);
    consider(WinKind::Line, WILD, wilds);
    // The first reel that is not wild decides which symbol the wilds stand for. On W W W A B the
    // line is three wilds or four A: if those pay 50 and 20, the wilds win. Five wilds leave no
    // such reel, and the test of `next` keeps the index in range.
    if (const int next = countOf(wilds); next < REELS && isPlain(window[next][line[next]]))
        consider(WinKind::Line, window[next][line[next]], runOf(window, line, window[next][line[next]]));
    return best;
}

std::vector<Win> lineWins(const SlotRules& rules, const SpinTerms& terms, const Window& window, Symbol expanded = 0) {
    std::vector<Win> wins;
    // Plays the first `lines` lines of the rules, so that number must not exceed the lines there
    // are.
    for (int line = 0; line < terms.lines; ++line) {
        if (const Win win = bestWinOnLine(rules, terms, window, line, expanded); win.amount > 0)
            wins.push_back(win);
    }
    return wins;
}

void land(const SlotRules& rules, const SpinTerms& terms, Spin& spin) {
    for (int reel = 0; reel < REELS; ++reel) {
        for (int row = 0; row < ROWS; ++row) {
            Symbol& shown = spin.window[reel][row];
            // A held cell shows a wild whatever the strip has there.
            shown = terms.stickyCells & cellAt(reel, row)
                        ? WILD
                        : symbolAt(rules.strips(terms.free)[reel], spin.stops[reel], row);
            // Held cells show wilds too, so they are marked again and the set grows over a series
            // of free spins.
            if (shown == WILD && terms.free && rules.stickyWilds)
                spin.stickyCells |= cellAt(reel, row);
        }
    }
}

void payLines(const SlotRules& rules, const SpinTerms& terms, Spin& spin) {
    const Symbol special = terms.expandingSymbol;
    // The symbol fills its reels only if it shows on enough of them to pay, wherever it landed. On
    // reels 0, 2 and 4 with a pay for three, each line then has it in three places, less those
    // that a scatter keeps. Otherwise the spin pays in the ordinary way.
    if (special && payOf(rules, special, rowsOf(spin.window, special)) > 0) {
        spin.expanded = filledWith(spin.window, special);
        spin.wins = lineWins(rules, terms, *spin.expanded, special);
        return;
    }
    const Window window = rules.expandedWilds ? filledWith(spin.window, WILD) : spin.window;
    spin.wins = lineWins(rules, terms, window);
    // The filled window is kept only if it differs and a line wins, so wilds that bring nothing
    // are shown as they landed.
    if (window != spin.window && !spin.wins.empty())
        spin.expanded = window;
}

void payScatters(const SlotRules& rules, const SpinTerms& terms, Spin& spin) {
    const Rows rows = rowsOf(spin.window, SCATTER);
    // A scatter pay of 2 at 5 per line on 20 lines gives 200.
    const Money amount = payOf(rules, SCATTER, rows) * terms.betPerLine * terms.lines;
    if (countOf(rows) >= SCATTERS_FOR_FREE_SPINS)
        spin.freeSpinsWon = rules.freeSpins;
    // An award of free spins is listed even when its amount is 0, so that the wins still say where
    // the scatters are.
    if (amount > 0 || spin.freeSpinsWon > 0)
        spin.wins.push_back(
            {spin.freeSpinsWon ? WinKind::FreeSpins : WinKind::Scatter, NOWHERE, SCATTER, rows, amount});
}

void payDoubler(Spin& spin) {
    const Rows rows = rowsOf(spin.window, DOUBLER);
    if (spin.total == 0 || rows == NO_ROWS)
        return;
    // The entry holds the sum before doubling, so the wins still add up to the total: 60 gives an
    // entry of 60 and a total of 120. Several doublers still double once.
    spin.wins.push_back({WinKind::Doubler, NOWHERE, DOUBLER, rows, spin.total});
    spin.total *= 2;
}

bool has(const Spin& spin, WinKind kind) {
    return std::ranges::find(spin.wins, kind, &Win::kind) != spin.wins.end();
}

bool onlyLines(const Spin& spin) {
    // Scatter and doubler wins have no line, so either makes this false; an empty list makes it
    // true.
    return std::ranges::all_of(spin.wins, [](const Win& win) { return win.line != NOWHERE; });
}

int scatters(const Spin& spin) {
    return countOf(rowsOf(spin.window, SCATTER));
}

struct Outcome {
    std::string_view name;
    bool (*shownBy)(const Spin&, const SpinTerms&);
};

constexpr Outcome OUTCOMES[] = {
    {"loss",
     [](const Spin& spin, const SpinTerms& terms) {
         // A scatter or a newly held wild would show something happening, so a plain loss has
         // neither.
         return spin.wins.empty() && scatters(spin) == 0 && spin.stickyCells == terms.stickyCells;
     }},
    {"lineWin",
     [](const Spin& spin, const SpinTerms&) {
         // A doubler or scatter win would be a second entry, so the size test excludes both.
         return spin.wins.size() == 1 && spin.wins[0].line == 0 && scatters(spin) == 0 && !spin.expanded;
     }},
    {"bigWin",
     [](const Spin& spin, const SpinTerms& terms) {
         return onlyLines(spin) && spin.total >= BIG_WIN_IN_STAKES * terms.betPerLine * terms.lines;
     }},
    {"nearMiss",
     [](const Spin& spin, const SpinTerms&) {
         const Rows rows = rowsOf(spin.window, SCATTER);
         // Scatters on exactly the first two reels leave the third one possible until the last
         // reel.
         return countOf(rows) == 2 && rows[0] != NOWHERE && rows[1] != NOWHERE && !has(spin, WinKind::Line);
     }},
    {"freeSpins", [](const Spin& spin, const SpinTerms&) { return spin.freeSpinsWon > 0 && spin.wins.size() == 1; }},
    {"doubler", [](const Spin& spin, const SpinTerms&) { return has(spin, WinKind::Doubler) && !spin.freeSpinsWon; }},
    {"expanded", [](const Spin& spin, const SpinTerms&) { return spin.expanded && onlyLines(spin); }},
    {"stickyWild", [](const Spin& spin,
                      const SpinTerms& terms) { return spin.stickyCells != terms.stickyCells && !spin.freeSpinsWon; }},
};

} // namespace

Symbol symbolAt(const std::string& strip, int stop, int row) {
    const int length = static_cast<int>(strip.size());
    // The stop is the middle row. On a strip of 10, stop 0 shows places 9, 0 and 1 from top to
    // bottom. Adding the length twice keeps the sum from going negative, even for a negative stop.
    return strip[((stop % length) + length + row - 1 + length) % length];
}

std::string plainSymbols(const SlotRules& rules) {
    std::string symbols;
    // The map is ordered, so the letters come out alphabetically and the same dice pick the same
    // symbol.
    for (const auto& [id, symbol] : rules.symbols) {
        if (isPlain(id))
            symbols += id;
    }
    return symbols;
}

Stops randomStops(const Strips& strips, Dice& dice) {
    Stops stops{};
    for (int reel = 0; reel < REELS; ++reel)
        stops[reel] = dice.below(strips[reel].size());
    return stops;
}

Spin evaluateSpin(const SlotRules& rules, const SpinTerms& terms, const Stops& stops) {
    Spin spin{.stops = stops};
    land(rules, terms, spin);
    payLines(rules, terms, spin);
    payScatters(rules, terms, spin);
    for (const Win& win : spin.wins)
        spin.total += win.amount;
    payDoubler(spin);
    return spin;
}

// Gives nothing both for an unknown name and when no try fits. The stops suit these terms alone:
// other held cells, lines or bets can turn them into another outcome.
std::optional<Stops> findStops(const SlotRules& rules, const SpinTerms& terms, std::string_view outcome) {
    const auto* wanted = std::ranges::find(OUTCOMES, outcome, &Outcome::name);
    if (wanted == std::end(OUTCOMES))
        return std::nullopt;
    // A fixed seed makes the same request find the same stops each time.
    Dice dice(0);
    for (int tries = 0; tries < SEARCH_LIMIT; ++tries) {
        const Stops stops = randomStops(rules.strips(terms.free), dice);
        if (wanted->shownBy(evaluateSpin(rules, terms, stops), terms))
            return stops;
    }
    return std::nullopt;
}

} // namespace korvane::sandbox
