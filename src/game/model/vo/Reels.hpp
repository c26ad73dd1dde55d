#pragma once

#include "core/Record.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::game {

/// The server's symbol ids, from top to bottom.
using Symbols = std::vector<std::string>;
using SymbolSet = std::set<std::string, std::less<>>;

/// Each reel's strip, for paid and for free spins.
struct ReelStripsVO {
    std::vector<Symbols> normal;
    std::vector<Symbols> free;

    /// The symbols that occur on each reel's strip. Built anew by each call.
    std::vector<SymbolSet> normalCollection() const;
    std::vector<SymbolSet> freeCollection() const;
};
BOOST_DESCRIBE_STRUCT(ReelStripsVO, (), (normal, free))

/// Where one reel stops.
struct SymbolPositionsVO {
    Symbols above;
    Symbols main; // the visible rows
    Symbols below;
    int random = 0; // the strip index
};
BOOST_DESCRIBE_STRUCT(SymbolPositionsVO, (), (above, main, below, random))

/// An entry a reel, from left to right.
using ReelPositions = std::vector<SymbolPositionsVO>;

/// A reel that begins to land. Packs' sound configurations name these fields.
struct ReelStoppedVO {
    int reelId = 0;
    Symbols symbolVector;
    std::optional<double> specialStop; // the reel's speed factor
    std::map<std::string, int, std::less<>> counters;

    /// Records how often the symbol has landed in this spin.
    void addSymbolCounter(const std::string& symbol, int count) { counters[symbol] = count; }
    /// 0 when none was recorded.
    int getCounterForSymbol(std::string_view symbol) const;
};
BOOST_DESCRIBE_STRUCT(ReelStoppedVO, (), (reelId, symbolVector, specialStop))

/// One symbol of a landing reel. Packs' sound configurations name these members.
struct ReelSymbolVO {
    std::string symbol;
    int counter = 0;

    /// "S2" for the second S: the name of a sound action.
    std::string symbolCount() const { return symbol + std::to_string(counter); }
};
BOOST_DESCRIBE_STRUCT(ReelSymbolVO, (), (symbol, counter, symbolCount))

} // namespace korvane::game
