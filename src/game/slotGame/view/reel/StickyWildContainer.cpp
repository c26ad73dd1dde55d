/*
 * Holds at most one wild for each reel and row, borrowed from the symbol pool and shown above its
 * place until all are returned together. One map, keyed by reel and row, serves adding, animating
 * and returning.
 */
#include "game/slotGame/view/reel/StickyWildContainer.hpp"

#include "game/model/vo/FreeSpin.hpp"
#include "game/slotGame/view/reel/SymbolBlock.hpp"

namespace korvane::game {

void StickyWildContainer::addWildAnimatableItem(int reelId, int row, engine::Point stagePosition) {
    // The lookup creates a null entry for a new place, and the reference then fills it. A place
    // already taken keeps its wild.
    SymbolItem*& wild = _wilds[{reelId, row}];
    if (wild)
        return;
    wild = &_pool->getSymbolOrBlank(STICKY_WILD);
    wild->setScaleFactor(_textureScale);
    wild->displayObject()->setPosition(globalToLocal(stagePosition) +
                                       engine::Point{wild->offsetPivotX, wild->offsetPivotY});
    addChild(wild->displayObject());
}

// Returns false when the place holds no wild, so the caller can tell that nothing was animated.
bool StickyWildContainer::animateItem(int reelId, int row, const WinAnimation& animation) {
    const auto found = _wilds.find({reelId, row});
    if (found != _wilds.end())
        found->second->animate(true, animation.suppress, animation.payLine);
    return found != _wilds.end();
}

void StickyWildContainer::endAnimations() {
    for (const auto& [place, wild] : _wilds)
        wild->animate(false);
}

void StickyWildContainer::returnChildren() {
    // The map is emptied before the symbols go back, so no place still points to a returned one.
    for (const auto& [place, wild] : std::exchange(_wilds, {}))
        _pool->returnSymbol(*wild);
}

} // namespace korvane::game
