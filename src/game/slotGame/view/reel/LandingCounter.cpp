/*
 * Counts symbols reel by reel while a spin lands, and tracks the special symbol the remaining
 * reels may wait for. Each landing adds to counts kept since the last clear, so clear must run
 * between spins and reels should be counted in landing order. A symbol's counter is written into
 * the landing record only while enough reels remain to complete a win.
 */
#include "game/slotGame/view/reel/LandingCounter.hpp"

#include "core/Logger.hpp"

namespace korvane::game {

LandingCounter::LandingCounter(core::Logger& logger, const SlotReelsConfigVO& reels, const SymbolsConfigVO& symbols,
                               const ReelStripsVO& strips)
    : _logger(logger), _reels(reels), _symbols(symbols), _onNormalStrips(strips.normalCollection()),
      _onFreeStrips(strips.freeCollection()) {}

void LandingCounter::count(ReelStoppedVO& landing, bool freeSpins) {
    for (const std::string& id : landing.symbolVector) {
        const SpecialSpinVO* special = _reels.spinOptions.getSpecialSpinForSymbol(id);
        const int root = rootOf(id, special != nullptr);
        // With a root of 3 and nothing counted, a symbol followed by two reels that carry it
        // counts, as 0 + 1 + 2 reaches 3. With one such reel left the sum is 2, and it does not.
        if (root > 0 && _counts[id] + 1 + laterReelsWith(id, landing.reelId, freeSpins) >= root)
            landing.addSymbolCounter(id, ++_counts[id]);
        // Specials are counted here even when the test above fails.
        if (special) {
            _special = special;
            ++_specialCount;
        }
    }
}

int LandingCounter::rootOf(const std::string& id, bool special) const {
    const SymbolConfigVO* symbol = _symbols.getSymbolByID(id);
    if (!symbol || !(symbol->sound || special))
        return 0;
    if (symbol->rootWin != 0)
        return symbol->rootWin;

    const int root = symbol->pays ? symbol->pays->getRootAmount() : 0;
    if (root == 0)
        _logger.warn("The symbol \"{}\" is not counted: it has neither a rootWin nor pays", id);
    return root;
}

int LandingCounter::laterReelsWith(const std::string& id, int reelId, bool freeSpins) const {
    const std::vector<SymbolSet>& onStrips = freeSpins ? _onFreeStrips : _onNormalStrips;
    int found = 0;
    for (int reel = reelId + 1; reel < _reels.columns && reel < std::ssize(onStrips); ++reel)
        found += onStrips[reel].contains(id) ? 1 : 0;
    return found;
}

const SpecialSpinSymbolOptionsVO* LandingCounter::specialSpin() const {
    // The options are looked up for the count that one more special symbol would give.
    return _special ? _special->getVOForCount(_specialCount + 1) : nullptr;
}

void LandingCounter::clear() {
    _counts.clear();
    _special = nullptr;
    _specialCount = 0;
}

} // namespace korvane::game
