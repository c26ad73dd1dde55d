/*
 * Runs a set of reels through its rounds: it builds them, starts them, times their stops and
 * reports when the last one has halted. When a reel begins to land, its symbols are counted, and
 * the count can put the reels still turning into a special spin with new stop times. Stop indexes
 * and scheduled stops are kept by reel id, which is also the reel's place in the list. Delayed
 * calls and reel subscriptions share one scope, so they end together.
 */
#include "game/slotGame/view/reel/SlotReels.hpp"

#include "core/Logger.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/display/PopUps.hpp"
#include "game/slotGame/view/debug/GameDebugWindow.hpp"
#include "game/slotGame/view/payLine/WinLineBoxManager.hpp"
#include "game/slotGame/view/reel/Reel.hpp"
#include "game/slotGame/view/reel/StickyWildContainer.hpp"
#include "ui/view/PackFault.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace korvane::game {

namespace {

// Gives a reel without a free strip its normal one, so that both lists can be indexed by any reel
// id. The resize also drops free strips beyond the last reel.
ReelStripsVO withFreeStrips(ReelStripsVO strips) {
    strips.free.resize(strips.normal.size());
    for (std::size_t reel = 0; reel < strips.normal.size(); ++reel) {
        if (strips.free[reel].empty())
            strips.free[reel] = strips.normal[reel];
    }
    return strips;
}

/// Visits each reel for which the list has an entry.
template <class Entry, class Visit>
void forEachReel(const std::vector<std::shared_ptr<Reel>>& reels, const std::vector<Entry>& entries, Visit visit) {
    // The shorter list sets the end: with five reels and three entries, reels 0 to 2 are visited.
    for (std::size_t i = 0; i < reels.size() && i < entries.size(); ++i)
        visit(*reels[i], entries[i]);
}

} // namespace

void SlotReels::initialize(SlotReelsSetup setup) {
    _config = std::move(setup.config);
    _strips = withFreeStrips(std::move(setup.strips));
    _boxes = &setup.boxes;
    _freeSpins = setup.freeSpinResumed;
    _restingStops = std::move(setup.startingRandoms);
    // Reels without a starting stop get 0. Both lists must have an entry for each reel before
    // addReel and the stop handling index them.
    _restingStops.resize(_strips.normal.size());
    _scheduledStops.resize(_strips.normal.size());

    _pool = std::make_shared<SymbolPoolCollection>(_engine, setup.assets, std::move(setup.symbols));
    requirePictures();
    _landings.emplace(_engine.logger(), *_config, _pool->symbolsConfig(), _strips);
    // Must exist before the reels, since each takes the pointer in its constructor. It stays null
    // in games without sticky wilds.
    if (setup.stickyWildActive)
        _stickyWilds = std::make_shared<StickyWildContainer>(_pool, setup.assets.textureScale);

    for (int reelId = 0; reelId < std::ssize(_strips.normal); ++reelId)
        addReel(reelId, setup.assets.textureScale);
    if (_config->specialSpinAnimation)
        addGlows(*_config->specialSpinAnimation, setup.assets);
    // The container is on display only during free spins; freeSpinUpdated adds and removes it from
    // here on.
    if (_stickyWilds && _freeSpins)
        addChild(_stickyWilds);
}

// The server may show any symbol of its strips; one that the pack cannot draw would leave a blank on the reels.
void SlotReels::requirePictures() const {
    for (const auto* strips : {&_strips.normal, &_strips.free}) {
        for (const Symbols& strip : *strips) {
            for (const std::string& id : strip) {
                if (!_pool->getTexture(id))
                    throw ui::PackFault(
                        fmt::format("The pack has no picture of the symbol \"{}\" of the server's strips", id));
            }
        }
    }
}

void SlotReels::addReel(int reelId, double scale) {
    ReelSettings settings{.reelId = reelId,
                          .normalStrip = _strips.normal[reelId],
                          .freeStrip = _strips.free[reelId],
                          .layout = {.above = _config->aboveItems,
                                     .main = _config->rows,
                                     .below = _config->belowItems,
                                     .symbolWidth = _config->symbolWidth,
                                     .symbolHeight = _config->symbolHeight,
                                     .scaleFactor = scale},
                          .oneSymbolSpeed = _config->oneSymbolSpeed,
                          .startingIndex = _restingStops[reelId],
                          .touchToStop = _config->touchToStop,
                          .freeSpin = _freeSpins};
    // This copies the shared pointer. A reference into the vector would dangle once a later reel
    // made it grow.
    const auto reel = _reels.emplace_back(std::make_shared<Reel>(_engine, _pool, std::move(settings), _stickyWilds));

    // The fallback puts the reels side by side: with a symbol width of 100 and a scale of 0.5,
    // reel 2 lands at x = 100.
    PointVO position{.x = reelId * _config->symbolWidth};
    if (reelId < std::ssize(_config->reelPositions))
        position = _config->reelPositions[reelId];
    else
        _engine.logger().warn("slotReels.reelPositions has no place for reel {}", reelId);
    reel->setPosition(position.x * scale, position.y * scale);
    addChild(reel);

    // The captured reference is to the reel itself, which stays put when the vector moves its
    // pointers.
    reel->reelStopped.add(_pending, [this, &halted = *reel] { onHalted(halted); });
    reel->reelStopStarted.add(_pending, [this](const ReelStoppedVO& landing) { onStopStarted(landing); });
}

void SlotReels::addGlows(const SpecialSpinAnimationVO& glow, const engine::AssetManager& assets) {
    const auto frames = assets.frames(glow.texture);
    if (glow.texture.empty() || frames.empty())
        throw ui::PackFault(fmt::format(
            "The pictures have no frames \"{}\" followed by a number (specialSpinAnimation)", glow.texture));

    for (const auto& reel : _reels) {
        // The initial reel is counted from 1, reel ids from 0. With a value of 3, reels 0 and 1
        // are passed over and reel 2 is the first to get a glow.
        if (reel->reelId() + 1 < glow.initialReel)
            continue;
        auto clip = std::make_shared<engine::MovieClip>(frames, glow.fps);
        clip->name = glow.texture;
        clip->touchable = false;
        // Worked out once in stage coordinates, so the reel must already have its position. The
        // clip does not follow a reel that is moved later.
        clip->setPosition(reel->localToGlobal(engine::Point{glow.position.x, glow.position.y} * assets.textureScale));
        reel->setGlow(std::move(clip), glow.endDelay);
    }
}

void SlotReels::startGame() {
    for (const auto& reel : _reels) {
        // Now, before a fast reply can switch free spins on under a reel that starts late.
        reel->prepareSpin();
        // Without an offset the reels start within this call. With an offset of 0.1, reel 2 starts
        // 0.2 seconds later.
        if (_config->startSpinOffset == 0)
            reel->spin();
        else
            _engine.frameClock().delayedCall(_pending, reel->reelId() * _config->startSpinOffset, reel.get(),
                                             &Reel::spin);
    }
}

void SlotReels::stopAvailable() {
    for (const auto& reel : _reels) {
        // With a base delay of 1 and a reel delay of 0.3, reel 2 is told to stop after 1.6
        // seconds.
        scheduleStop(*reel, _config->baseDelay + _config->reelDelay * reel->reelId());
        reel->stopAvailable();
    }
}

void SlotReels::scheduleStop(Reel& reel, double seconds) {
    _scheduledStops[reel.reelId()] = _engine.frameClock().delayedCall(_pending, seconds, &reel, &Reel::stop);
}

// Taken by value, so the counters can be added before the record goes out. Listeners hear of the
// landing before the other reels change to a special spin.
void SlotReels::onStopStarted(ReelStoppedVO landing) {
    _landings->count(landing, _freeSpins);
    reelStopped.dispatch(landing);
    if (const SpecialSpinSymbolOptionsVO* option = _landings->specialSpin())
        doSpecialSpin(*option);
}

void SlotReels::doSpecialSpin(const SpecialSpinSymbolOptionsVO& option) {
    // The regular stops would otherwise end the special spin too early.
    for (const core::Subscription& stop : _scheduledStops)
        stop.cancel();

    // Counts only the reels still turning, so they stop one after another from now. If reels 0 and
    // 1 are stopping and the duration is 2, reels 2, 3 and 4 are told to stop after 2, 4 and 6
    // seconds. The first of them gets the glow flag.
    int turning = 0;
    for (const auto& reel : _reels) {
        if (reel->isStoppedInProgress())
            continue;
        ++turning;
        reel->spinSpecial(option, std::nullopt, turning == 1);
        scheduleStop(*reel, turning * option.specialSpinDuration);
    }
}

void SlotReels::onHalted(const Reel& reel) {
    // A touch can halt a reel before its scheduled stop is due. Left alone, that stop could cut
    // into the next spin.
    _scheduledStops[reel.reelId()].cancel();
    if (++_halted < _reels.size())
        return;

    // The count, the landings and the resting stops are settled before the signal goes out, so a
    // listener may start the next round from inside it.
    _halted = 0;
    _landings->clear();
    for (const auto& each : _reels)
        _restingStops[each->reelId()] = each->randomIndex();
    allReelsStopped.dispatch();
}

void SlotReels::animateSymbols(const PayLineVO& line) {
    const SymbolConfigVO* symbol = _pool->symbolsConfig().getSymbolByID(line.symbol);
    // A symbol that needs more matches than the line has is suppressed: a root win of 3 against 2
    // symbols won. An unknown symbol is not. The animation points to the caller's line and holds
    // no copy of it.
    const WinAnimation animation{
        .suppress = symbol && symbol->rootWin > line.symbolsWon(), .special = line.specialSymbol, .payLine = &line};
    forEachReel(_reels, line.positions, [&](Reel& reel, int row) { reel.animateSymbol(row, animation); });
}

void SlotReels::endAnimations() {
    for (const auto& reel : _reels)
        reel->endAnimation();
    // The sticky wilds lie outside the reels' columns, so ending the reels' animations does not
    // cover them.
    if (_stickyWilds)
        _stickyWilds->endAnimations();
}

void SlotReels::displayPayLineBox(const PayLineVO& line) {
    if (!_boxes->active || line.positions.empty())
        return;
    forEachReel(_reels, line.positions, [](Reel& reel, int row) { reel.showBox(row); });
    // Once for the whole line, after all its boxes are shown.
    _boxes->processMask();
}

void SlotReels::removePayLineBox() {
    if (!_boxes->active)
        return;
    for (const auto& reel : _reels)
        reel->removeBox();
    _boxes->removeMask();
}

void SlotReels::applyNewSymbols(const ReelPositions& expanded) {
    forEachReel(_reels, expanded, [this](Reel& reel, const SymbolPositionsVO& symbols) {
        reel.applyNewSymbolsToReel(symbols.main, _config->symbolSwapDuration);
    });
    reportSwapLater();
}

void SlotReels::specialReelStateEnd() {
    for (const auto& reel : _reels)
        reel->swapBack(_config->symbolSwapDuration);
    reportSwapLater();
}

// A timer as long as the swap stands in for a report from the reels. The signal therefore comes
// even if no reel had anything to swap.
void SlotReels::reportSwapLater() {
    _engine.frameClock().delayedCall(_pending, _config->symbolSwapDuration,
                                     [this] { newSymbolsApplyFinished.dispatch(); });
}

void SlotReels::freeSpinUpdated(const FreeSpinUpdatedVO& update) {
    // Stores the new state and compares it with the old one, so an update that changes nothing
    // ends here.
    if (std::exchange(_freeSpins, update.active) == update.active)
        return;
    // This picks the strip for the next spin. A spin under way keeps the one that prepareSpin
    // fixed.
    for (const auto& reel : _reels)
        reel->freeSpin = _freeSpins;

    if (_stickyWilds && _freeSpins) {
        addChild(_stickyWilds);
    } else if (_stickyWilds) {
        // The wilds go back to the pool, but the container is kept for the next free spins.
        _stickyWilds->returnChildren();
        _stickyWilds->removeFromParent();
    }
}

void SlotReels::updateStickyWildContainer(const StickyWildPositions& positions) {
    if (!_freeSpins)
        return;
    forEachReel(_reels, positions, [](Reel& reel, const Symbols& rows) {
        for (int row = 0; row < std::ssize(rows); ++row) {
            if (rows[row] == STICKY_WILD)
                reel.addStickyWildToContainer(row);
        }
    });
}

void SlotReels::gameDebugButtonClicked() {
    // Built on first use and then kept; each click refreshes its content and opens or closes it.
    if (!_debugWindow)
        _debugWindow = std::make_shared<GameDebugWindow>(_engine, _pool, _strips);
    _debugWindow->updateReels(_freeSpins);
    _debugWindow->startingRandoms(_restingStops);

    if (_debugWindow->parent())
        _debugWindow->removeFromParent();
    else
        _engine.popUps().addModalPopUp(_debugWindow);
}

void SlotReels::gameSuspended() {
    // Cleared first, so that no delayed call or halt report reaches a reel that is being
    // destroyed.
    _pending.clear();
    // The list is emptied before the reels end, so a second call finds none. The destroy method
    // relies on this when the game was suspended before.
    for (const auto& reel : std::exchange(_reels, {}))
        reel->destroy();
}

// The null checks let this run on a set that was never initialised. The pool goes last, after the
// reels and the container that take symbols from it.
void SlotReels::destroy() {
    gameSuspended();
    if (_debugWindow)
        _debugWindow->dispose();
    if (_stickyWilds)
        _stickyWilds->destroy();
    if (_pool)
        _pool->destroy();
}

} // namespace korvane::game
