#pragma once

#include "engine/display/Sprite.hpp"
#include "game/slotGame/view/symbol/SymbolPoolCollection.hpp"

#include <map>
#include <utility>

namespace korvane::game {

struct WinAnimation;

/// The wilds that stay in front of the reels for a whole series of free spins.
class StickyWildContainer final : public engine::Sprite {
public:
    StickyWildContainer(SymbolPoolPtr pool, double textureScale) : _pool(std::move(pool)), _textureScale(textureScale) {
        name = "stickyWilds";
    }

    /// A place that has its wild keeps it. The point is the middle of that place, on the stage.
    void addWildAnimatableItem(int reelId, int row, engine::Point stagePosition);
    /// False when that place has no wild.
    bool animateItem(int reelId, int row, const WinAnimation& animation);
    void endAnimations();
    void returnChildren();
    void destroy() { _wilds.clear(); }

private:
    SymbolPoolPtr _pool;
    double _textureScale;
    std::map<std::pair<int, int>, SymbolItem*> _wilds;
};

} // namespace korvane::game
