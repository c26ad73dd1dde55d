/*
 * Tracks a series of free spins from the server's reports and raises events as it changes.
 * updateFS opens a series or counts a spin, endFS closes it with events, and destroy drops it
 * silently.
 */
#include "game/model/FreeSpinModel.hpp"

#include "core/Logger.hpp"
#include "game/signal/FreeSpinEvents.hpp"

#include <algorithm>

namespace korvane::game {
namespace {

/// Keeps the server's counts from being negative, and their sums from overflowing.
int boundedCount(int count) {
    constexpr int MAX_COUNT = 1'000'000;
    // A sum of two bounded counts is at most 2,000,000, which an int holds easily.
    return std::clamp(count, 0, MAX_COUNT);
}

} // namespace

FreeSpinModel::FreeSpinModel(core::Logger& logger, FreeSpinActive& activeChanged, FreeSpinUpdated& updated,
                             ShowFreeSpinPopUp& showPopUp, ShowExtraScatterPopUp& showExtraScatterPopUp)
    : _logger(logger), _activeChanged(activeChanged), _updated(updated), _showPopUp(showPopUp),
      _showExtraScatterPopUp(showExtraScatterPopUp) {}

void FreeSpinModel::updateFS(int freeSpinLeft, int freeSpinWon, bool forceStart) {
    _left = boundedCount(freeSpinLeft);
    _won = boundedCount(freeSpinWon);
    // A report of 10 left and 10 won opens a series with 0 played and a total of 10. The next,
    // with 9 left and 0 won, makes it 1 played.
    if ((_left != 0 && !_active) || forceStart) {
        _active = true;
        _played = 0;
        // Listeners see the new counts here, but the total includes this award only when
        // `_updated` goes out.
        _activeChanged.dispatch({.active = true});
        _logger.debug("FREE SPINS STARTED");
    } else {
        ++_played;
        _logger.debug("FREE SPINS PLAYED = {}", _played);
    }
    _totalWon = boundedCount(_totalWon + _won);
    _updated.dispatch({.active = _active});
}

void FreeSpinModel::resumeFreeSpin(int freeSpinPlayed, int freeSpinLeft, int freeSpinTotalWon, int freeSpinWon,
                                   bool forceStart) {
    updateFS(freeSpinLeft, freeSpinWon, forceStart);
    // Set after the call, because updateFS resets or raises the played count and adds to the
    // total.
    _played = boundedCount(freeSpinPlayed);
    _totalWon = boundedCount(freeSpinTotalWon);
}

void FreeSpinModel::endFS() {
    stickyWildPositions.reset();
    _active = false;
    _activeChanged.dispatch({.active = false});
    _updated.dispatch({.active = false});
    _logger.debug("FREE SPINS ENDED");
    // Comes last, so listeners to both events can still read the series' played and total counts.
    forgetSeries();
}

void FreeSpinModel::destroy() {
    stickyWildPositions.reset();
    _active = false;
    // A game can be left with spins still to come; a leftover count would make
    // SlotGameStartedCommand pick a free spin.
    _left = 0;
    forgetSeries();
}

void FreeSpinModel::initiateFreeSpinPopUp() {
    _showPopUp.dispatch();
}

void FreeSpinModel::initiateSpecialSymbolPopUp(const MessageVO& message) {
    _showExtraScatterPopUp.dispatch(message);
}

void FreeSpinModel::forgetSeries() {
    _played = _totalWon = _won = 0;
    extraScatter.reset();
}

} // namespace korvane::game
