/*
 * Reduces reel strips to sets of distinct symbols and reads the landing counters.
 */
#include "game/model/vo/Reels.hpp"

namespace korvane::game {
namespace {

std::vector<SymbolSet> setsOf(const std::vector<Symbols>& strips) {
    std::vector<SymbolSet> sets;
    sets.reserve(strips.size());
    for (const auto& strip : strips) {
        // A strip A, B, A gives the set A, B. An empty strip still adds an empty set, keeping
        // indices equal to reel numbers.
        sets.emplace_back(strip.begin(), strip.end());
    }
    return sets;
}

} // namespace

std::vector<SymbolSet> ReelStripsVO::normalCollection() const {
    return setsOf(normal);
}

std::vector<SymbolSet> ReelStripsVO::freeCollection() const {
    return setsOf(free);
}

int ReelStoppedVO::getCounterForSymbol(std::string_view symbol) const {
    const auto found = counters.find(symbol);
    return found == counters.end() ? 0 : found->second;
}

} // namespace korvane::game
