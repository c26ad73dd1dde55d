/*
 * Spins a one-symbol reel that lands on the free spins' special symbol, and shows that symbol in a
 * holder beside the reels. The pop-up keeps its own shuffled copy of the strip and must agree with
 * the reel on its order, because it computes the stop position from that copy. A showing therefore
 * runs from addMiniReel through setSpecialSymbolText to startAnimation, which spins at once and
 * stops by timer. The container borrows one item from the pool and hands it back in uninit.
 */
#include "game/slotGame/view/freeSpin/ExtraScatterViews.hpp"

#include "core/Logger.hpp"
#include "core/Random.hpp"
#include "engine/Engine.hpp"
#include "engine/display/Quad.hpp"
#include "game/model/vo/FindLast.hpp"
#include "game/slotGame/view/reel/Reel.hpp"
#include "ui/model/vo/Vocabulary.hpp"
#include "ui/view/PackFault.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace korvane::game {

namespace {

/// Packs' sound configurations know the mini reel by this id.
constexpr int MINI_REEL_ID = 1;
constexpr double MINI_REEL_SECONDS = 3;
constexpr double EXTRA_EFFECTS_DELAY = 0.1;

} // namespace

void ExtraScatterPopUp::addMiniReel(const ui::UILayerVO& layer, SymbolPoolPtr pool, WinLineBoxManager& boxes,
                                    double textureScale, double oneSymbolSpeed) {
    const ui::UILayerVO* place = findLast(layer.children, &ui::UILayerVO::id, ui::UILayerID::CONTAINER);
    if (!place || layer.extraData.empty())
        throw ui::PackFault(fmt::format("The layer \"{}\" needs extraData and a container for its reel", layer.name));

    // The emptiness check above also guarantees a range of at least one for the random starting
    // index below.
    _strip = layer.extraData;
    _engine.random().shuffle(_strip);
    _reel = add<Reel>(
        _engine, std::move(pool),
        ReelSettings{
            .reelId = MINI_REEL_ID,
            .normalStrip = _strip,
            .freeStrip = _strip,
            .layout = {.symbolWidth = place->width, .symbolHeight = place->height, .scaleFactor = textureScale},
            .oneSymbolSpeed = oneSymbolSpeed,
            .startingIndex = _engine.random().below(static_cast<int>(_strip.size()))});
    _reel->initialize(boxes);

    const ui::PositionVO position = place->position.value_or(ui::PositionVO());
    _reel->setPosition(position.x * textureScale, position.y * textureScale);
    // The reel's layout gets the unscaled size and the scale apart, while position and mask are
    // given in scaled units. The mask is one cell large, so symbols sliding in and out are cut
    // off.
    _reel->setMask(std::make_shared<engine::Quad>(place->width * textureScale, place->height * textureScale));
}

void ExtraScatterPopUp::setSpecialSymbolText(std::string text) {
    // The reel must receive the same order, since startAnimation looks the symbol up in _strip and
    // passes its place to the reel.
    _engine.random().shuffle(_strip);
    if (_reel)
        _reel->setNormalStrip(_strip);
    setText(std::move(text));
}

void ExtraScatterPopUp::startAnimation(const std::string& symbolId) {
    if (!_reel)
        return;

    // Landing on another symbol would announce the wrong one.
    const auto last = std::find(_strip.rbegin(), _strip.rend(), symbolId);
    _reel->setVisible(last != _strip.rend());
    if (last == _strip.rend())
        return _engine.logger().warn("The special symbol \"{}\" is not in the extraData of \"{}\"", symbolId, name);

    _reel->spin();
    // The position is one more than the symbol's index: in a strip of 5 with its last match at
    // index 3, rend() - last is 4.
    _reel->reelPositionsAvailable({.main = {symbolId}, .random = static_cast<int>(_strip.rend() - last)});
    // A stop still pending from an earlier showing would cut this spin short.
    _stopping.clear();
    _engine.tweenClock().delayedCall(_stopping, MINI_REEL_SECONDS, _reel.get(), &Reel::stop);
}

void ExtraScatterContainer::setExtraScatter(const std::string& symbolId) {
    uninit();
    _item = _pool->getSymbol(symbolId);
    if (!_item)
        return;
    _item->displayObject()->setPosition(0, 0);
    addChild(_item->displayObject());
    // uninit clears this delayed call, so a symbol replaced within the delay does not get its
    // effects afterwards.
    _clock.delayedCall(_populating, EXTRA_EFFECTS_DELAY, [this, symbolId] { _pool->populateExtraScatter(symbolId); });
}

void ExtraScatterContainer::uninit() {
    _populating.clear();
    // The exchange empties _item first, so a second call returns nothing twice.
    if (SymbolItem* item = std::exchange(_item, nullptr)) {
        _pool->returnSymbol(*item);
        _pool->clearExtraScatter();
    }
}

} // namespace korvane::game
