/*
 * Holds the reels' strips, configuration and positions, and links the strips into the
 * configuration whenever either is set.
 */
#include "game/model/SlotReelsModel.hpp"

#include "game/signal/ReelEvents.hpp"

namespace korvane::game {

void SlotReelsModel::setReelStrips(ReelStripsVO strips) {
    _reelStrips = std::make_shared<const ReelStripsVO>(std::move(strips));
    joinStrips();
}

void SlotReelsModel::setSlotReelsConfig(SlotReelsConfigVO config) {
    _config = std::make_shared<SlotReelsConfigVO>(std::move(config));
    joinStrips();
}

void SlotReelsModel::addReelPositions(ReelPositions positions) {
    _positions = std::move(positions);
    // The positions are stored first, so a listener that asks `reelPositions` gets the new ones.
    _positionsUpdated.dispatch(*_positions);
}

void SlotReelsModel::clear() {
    _positions.reset();
    specialReelStateSymbolPositionsVO.reset();
}

void SlotReelsModel::destroy() {
    clear();
    randoms.clear();
    stickyWildActive = false;
    _reelStrips.reset();
    _config.reset();
}

void SlotReelsModel::joinStrips() {
    // Shares the strips by pointer. If they are still null, their setter repeats the join.
    if (_config)
        _config->reelStrips = _reelStrips;
}

} // namespace korvane::game
