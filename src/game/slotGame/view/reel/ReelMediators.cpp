/*
 * Joins the reel views to the game's signals in both directions: listeners turn game events into
 * view calls, and relays pass on what the views report. One mediator serves a single reel, the
 * other the whole set. Each builds its view first and subscribes afterwards, so no event meets a
 * view without its content.
 */
#include "game/slotGame/view/reel/ReelMediators.hpp"

namespace korvane::game {

void IReelMediator::initialize() {
    view.initialize(boxes);
    listen(positionsUpdated, [this](const ReelPositions& positions) {
        // The list may be shorter than the set of reels. A reel without an entry keeps the
        // positions it had.
        if (view.reelId() < std::ssize(positions))
            view.reelPositionsAvailable(positions[view.reelId()]);
    });
    relay(view.reelSpinStarted, spinStarted);
    relay(view.reelStopStarted, stopStarted);
    relay(view.specialSpinWithGlowingOutlineStarted, specialSpinStarted);
}

void ISlotReelsMediator::initialize() {
    view.initialize({.assets = *gameManager.assetManager,
                     .boxes = boxes,
                     .config = reels.slotReelsConfig(),
                     .symbols = config.symbolsConfig(),
                     .strips = *reels.reelStrips(),
                     .startingRandoms = reels.randoms,
                     .freeSpinResumed = freeSpins.active() && freeSpins.freeSpinsLeft() != 0,
                     .stickyWildActive = reels.stickyWildActive});
    // Has to follow the view's initialisation, because the wilds are placed through its reels.
    // SlotReels ignores the call outside free spins.
    showStickyWilds();

    followRound();
    followWins();
    relay(view.reelStopped, reelStopped);
    relay(view.allReelsStopped, allReelsStopped);
    relay(view.newSymbolsApplyFinished, newSymbolsApplyFinished);
}

void ISlotReelsMediator::followRound() {
    listen(gameStarted, [this] { view.startGame(); });
    listen(stopAvailable, [this] { view.stopAvailable(); });
    // The whole set of positions is sent again after each round; a place that already holds a wild
    // keeps it, so only new ones are added.
    listen(gameEnded, [this] { showStickyWilds(); });
    listen(gameSuspended, [this] { view.gameSuspended(); });
    listen(freeSpinUpdated, [this](const FreeSpinUpdatedVO& update) { view.freeSpinUpdated(update); });
    listen(applyNewSymbols, [this](const ReelPositions& expanded) { view.applyNewSymbols(expanded); });
    listen(specialReelStateEnd, [this] { view.specialReelStateEnd(); });
    listen(debugActivated, [this] { view.gameDebugButtonClicked(); });
}

void ISlotReelsMediator::followWins() {
    listen(animateSymbols, [this](const PayLineVO& line) { view.animateSymbols(line); });
    listen(stopSymbolAnimation, [this] { view.endAnimations(); });
    listen(displayPayLine, [this](const PayLineVO& line) { view.displayPayLineBox(line); });
    listen(terminatePayLine, [this] { view.removePayLineBox(); });
    listen(payLinesEnded, [this] {
        view.endAnimations();
        view.removePayLineBox();
    });
}

void ISlotReelsMediator::showStickyWilds() const {
    if (freeSpins.stickyWildPositions)
        view.updateStickyWildContainer(*freeSpins.stickyWildPositions);
}

} // namespace korvane::game
