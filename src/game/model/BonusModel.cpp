/*
 * Keeps the gamble's stake and its two timers, and reports each step through a signal. The offer
 * and the delayed end have separate scopes, so clearing the offer leaves a pending end alone.
 */
#include "game/model/BonusModel.hpp"

#include "core/Clock.hpp"
#include "game/signal/BonusEvents.hpp"

namespace korvane::game {

BonusModel::BonusModel(core::TweenClock& clock, BonusStarted& started, UpdateBonus& updated, BonusEnded& ended,
                       GambleDelayExpired& delayExpired)
    : _clock(clock), _started(started), _updated(updated), _ended(ended), _delayExpired(delayExpired) {}

void BonusModel::startGambleDelay(double askForGambleDelay) {
    // A new offer replaces the running one, so two calls in a row give one expiry, timed from the
    // second.
    clearGambleDelay();
    _clock.delayedCall(_offer, askForGambleDelay, [this] { onGambleDelay(); });
}

void BonusModel::onGambleDelay() {
    _delayExpired.dispatch();
}

void BonusModel::initBonus(core::Money baseWin, std::vector<int> history) {
    // Flag and stake are set before the signal, so its listeners already read the new gamble.
    _settled = false;
    _stake = {baseWin, std::move(history)};
    _started.dispatch(_stake);
}

void BonusModel::applyUpdateBonus(core::Money win, int random, std::vector<int> history, bool bonusEnded) {
    _updated.dispatch({win, random, std::move(history), bonusEnded});
}

void BonusModel::endBonus(double delay) {
    // Settled counts from the call, not from the delayed signal.
    _settled = true;
    // With 2 configured, a delay of 0 ends the gamble after 2 seconds and 0.5 after half a second.
    _clock.delayedCall(_ending, delay != 0 ? delay : endBonusDelay(), [this] { _ended.dispatch(); });
}

void BonusModel::destroy() {
    _offer.clear();
    _ending.clear();
    config = {};
    resumeBonusVO.reset();
    _stake = {};
    _settled = false;
}

} // namespace korvane::game
