/*
 * Reads the rules files into a Catalogue and refuses rules that the game code could not play. Each
 * reader converts one part of the JSON and checks it with require, which throws at the first
 * broken rule. The draw and spin code relies on these checks: it indexes rows, pays and strips
 * without testing them again. A new field that is used as an index or a divisor therefore needs
 * its check here.
 */
#include "sandbox/game/Rules.hpp"

#include "sandbox/JsonFile.hpp"
#include "sandbox/game/SlotMachine.hpp"

#include <algorithm>

namespace korvane::sandbox {

namespace {

// With at least five places on a strip, the three rows of a reel show three different places of
// it.
constexpr std::size_t SHORTEST_STRIP = ROWS + 2;

void require(bool holds, const std::string& rule) {
    if (!holds)
        throw std::runtime_error(rule);
}

BetLimits readBet(const Json& bet) {
    const BetLimits limits{bet.at("min"), bet.at("max"), bet.at("step")};
    // The step is tested before `allow` divides by it. A minimum of 10 with a step of 5 accepts a
    // maximum of 100 but not 98, since 88 leaves a remainder of 3.
    require(limits.min > 0 && limits.step > 0 && limits.allow(limits.max),
            "bets must go in positive steps from a positive minimum to the maximum");
    return limits;
}

std::map<int, int> readPays(const Json& table, int most) {
    std::map<int, int> pays;
    for (const auto& entry : table.items()) {
        const int count = std::stoi(entry.key());
        // Zero pays are refused, so a count that is in the map is one that wins, and the map's
        // first key is the fewest hits or symbols that pay. Count 0 is refused too, so later code
        // can take a pay to mean at least one hit.
        require(count >= 1 && count <= most && entry.value() > 0, "no such pay is possible: " + table.dump());
        pays[count] = entry.value();
    }
    return pays;
}

std::map<Symbol, SymbolRules> readSymbols(const Json& list) {
    std::map<Symbol, SymbolRules> symbols;
    for (const auto& entry : list.items()) {
        const std::string& id = entry.key();
        require(id.size() == 1 && id[0] >= 'A' && id[0] <= 'Z', "a symbol's id must be one capital letter: " + id);
        SymbolRules& symbol = symbols[id[0]];
        symbol.name = entry.value().at("name");
        // readPays keeps the count between 1 and REELS, which fits the array of REELS + 1. Counts
        // that the file leaves out stay 0 and pay nothing.
        for (const auto& [count, pay] : readPays(entry.value().at("pays"), REELS))
            symbol.pays[count] = pay;
    }
    return symbols;
}

/// Reads a list with an entry for each reel, such as the strips or a line's rows.
template <class PerReel>
PerReel readPerReel(const Json& list, const std::string& what) {
    // Rows and Strips have a fixed length, so the list's length is checked before it is converted.
    require(list.is_array() && list.size() == REELS,
            what + " must have one entry for each of the " + std::to_string(REELS) + " reels: " + list.dump());
    return list;
}

std::vector<Rows> readLines(const Json& list) {
    std::vector<Rows> lines;
    for (const Json& line : list)
        lines.push_back(readPerReel<Rows>(line, "a line"));
    return lines;
}

void checkStrips(const Strips& strips, const SlotRules& rules) {
    for (const std::string& strip : strips) {
        require(strip.size() >= SHORTEST_STRIP, "a strip is too short: " + strip);
        // Wild, scatter and doubler get no exception: a strip may show them only if the file lists
        // them among its symbols.
        for (const Symbol symbol : strip)
            require(rules.symbols.contains(symbol), std::string("a strip has the unknown symbol ") + symbol);
    }
}

SlotRules readSlot(const Json& file) {
    const std::string betType = file.at("betType");
    require(betType == "totalBet" || betType == "betPerLine", "unknown bet type " + betType);
    // Fields read with `at` must be in the file, while the three wild and expanding options are
    // off when absent.
    const SlotRules rules{.totalBet = betType == "totalBet",
                          .bet = readBet(file.at("bet")),
                          .symbols = readSymbols(file.at("symbols")),
                          .lines = readLines(file.at("lines")),
                          .normalStrips = readPerReel<Strips>(file.at("strips").at("normal"), "the normal strips"),
                          .freeStrips = readPerReel<Strips>(file.at("strips").at("free"), "the free strips"),
                          .freeSpins = file.at("freeSpins"),
                          .stickyWilds = file.value("stickyWilds", false),
                          .expandedWilds = file.value("expandedWilds", false),
                          .expandingSymbol = file.value("expandingSymbol", false)};
    checkStrips(rules.normalStrips, rules);
    checkStrips(rules.freeStrips, rules);
    require(!rules.lines.empty(), "a slot needs lines");
    // The rows of a line index the window directly, so they must lie between 0 and ROWS - 1.
    for (const Rows& line : rules.lines)
        require(std::ranges::min(line) >= 0 && std::ranges::max(line) < ROWS, "a line leaves the window");
    require(rules.freeSpins >= 0, "the number of free spins is negative");
    // The expanding symbol is picked from the plain ones by a remainder of their number, which
    // must not be 0.
    require(!plainSymbols(rules).empty(), "a slot needs plain symbols");
    return rules;
}

NumberRules readNumberGame(const Json& file) {
    NumberRules rules{.bet = readBet(file.at("bet")),
                      .numbers = file.at("numbers"),
                      .drawn = file.at("drawn"),
                      .minPicks = file.at("minPicks"),
                      .maxPicks = file.at("maxPicks"),
                      .maxWin = file.at("maxWin"),
                      .powerMultiplier = file.value("powerMultiplier", 0),
                      .freeRounds = file.value("freeRounds", 0)};
    // With 80 numbers, 20 drawn and at most 10 picks, 10 < 20 and 20 <= 70 hold. The first part
    // leaves a place for a miss even when every pick hits; the second lets findNumbers fill a
    // whole draw with misses.
    require(rules.minPicks >= 1 && rules.minPicks <= rules.maxPicks && rules.maxPicks < rules.drawn &&
                rules.drawn <= rules.numbers - rules.maxPicks,
            "there must be more drawn numbers than picks, and room to miss every pick");
    require(rules.maxWin > 0 && rules.powerMultiplier >= 0 && rules.freeRounds >= 0, "a win could be negative");
    // Elements below minPicks stay empty, so the index remains the number of picks less one.
    rules.pays.resize(rules.maxPicks);
    for (int picks = rules.minPicks; picks <= rules.maxPicks; ++picks) {
        // Counts are distinct and at most `picks`, so comparing sizes finds gaps. For 5 picks,
        // pays for 3, 4 and 5 hits give 3 == 5 - 3 + 1, but pays for 3 and 5 alone give 2 and
        // fail.
        const auto& pays = rules.pays[picks - 1] = readPays(file.at("pays").at(std::to_string(picks)), picks);
        // The client shows the power ball for any number of hits from the lowest that pays.
        require(!pays.empty() && std::ssize(pays) == picks - pays.begin()->first + 1,
                "the pays for " + std::to_string(picks) + " picks have a gap");
    }
    return rules;
}

} // namespace

Catalogue Catalogue::load(const std::filesystem::path& dataFolder) {
    Catalogue games;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "games")) {
        // Files with other extensions are passed over, but a .json file with an unknown type is an
        // error.
        if (entry.path().extension() != ".json")
            continue;
        readJsonFile(entry.path(), [&](const Json& file) {
            const std::string type = file.at("type");
            require(type == "slotGame" || type == "bingoGame", "unknown game type " + type);
            if (type == "slotGame")
                games.slots[entry.path().stem()] = readSlot(file);
            else
                games.numberGames[entry.path().stem()] = readNumberGame(file);
        });
    }
    return games;
}

} // namespace korvane::sandbox
