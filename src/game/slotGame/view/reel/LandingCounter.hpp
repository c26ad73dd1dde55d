#pragma once

#include "game/model/vo/Reels.hpp"
#include "game/model/vo/ReelsConfig.hpp"
#include "game/model/vo/Symbols.hpp"

#include <map>
#include <string>
#include <vector>

namespace korvane::core {
class Logger;
}

namespace korvane::game {

/// Follows the symbols of one spin as its reels land: for the sounds that rise with each one that can still make a
/// win, and for the suspense of the reels that still turn. The two configurations must outlive it.
class LandingCounter {
public:
    LandingCounter(core::Logger& logger, const SlotReelsConfigVO& reels, const SymbolsConfigVO& symbols,
                   const ReelStripsVO& strips);

    /// Counts the reel's symbols, and writes their counters into its record.
    void count(ReelStoppedVO& landing, bool freeSpins);
    /// How the remaining reels wait for one more of the special symbol; null when they do not.
    const SpecialSpinSymbolOptionsVO* specialSpin() const;
    void clear();

private:
    /// The fewest of the symbol that win; 0 when it is not counted.
    int rootOf(const std::string& id, bool special) const;
    int laterReelsWith(const std::string& id, int reelId, bool freeSpins) const;

    core::Logger& _logger;
    const SlotReelsConfigVO& _reels;
    const SymbolsConfigVO& _symbols;
    std::vector<SymbolSet> _onNormalStrips;
    std::vector<SymbolSet> _onFreeStrips;
    std::map<std::string, int> _counts;
    const SpecialSpinVO* _special = nullptr;
    int _specialCount = 0;
};

} // namespace korvane::game
