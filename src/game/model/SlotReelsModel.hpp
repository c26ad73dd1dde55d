#pragma once

#include "game/model/vo/Reels.hpp"
#include "game/model/vo/ReelsConfig.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace korvane::game {

struct SymbolsPositionUpdated;

/// What the reels need from the server: their strips, and where they rest and stop.
class SlotReelsModel {
public:
    explicit SlotReelsModel(SymbolsPositionUpdated& positionsUpdated) : _positionsUpdated(positionsUpdated) {}

    /// Each reel's strip index: at first where it rests, then where the last spin stops it.
    std::vector<int> randoms;
    bool stickyWildActive = false;
    /// What this spin's reels show once a wild or the special symbol has expanded.
    std::optional<ReelPositions> specialReelStateSymbolPositionsVO;

    /// The strips come from the server and the configuration from the pack. The second to arrive joins them.
    const std::shared_ptr<const ReelStripsVO>& reelStrips() const { return _reelStrips; }
    void setReelStrips(ReelStripsVO strips);
    std::shared_ptr<const SlotReelsConfigVO> slotReelsConfig() const { return _config; }
    void setSlotReelsConfig(SlotReelsConfigVO config);

    const std::optional<ReelPositions>& reelPositions() const { return _positions; }
    void addReelPositions(ReelPositions positions);
    void addSpecialReelPositions(ReelPositions positions) { specialReelStateSymbolPositionsVO = std::move(positions); }

    /// Forgets the spin.
    void clear();
    /// Forgets the game. Views that hold the strips or the configuration keep them.
    void destroy();

private:
    void joinStrips();

    SymbolsPositionUpdated& _positionsUpdated;
    std::shared_ptr<const ReelStripsVO> _reelStrips;
    std::shared_ptr<SlotReelsConfigVO> _config;
    std::optional<ReelPositions> _positions;
};

} // namespace korvane::game
