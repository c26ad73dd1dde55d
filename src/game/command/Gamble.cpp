/*
 * Runs the gamble on a slot win, from the offer to the end of the round. The offer starts a delay
 * in BonusModel; collecting cuts it short, while accepting stops it and enters the BONUS state. In
 * that state clicks on items and buttons go to the bonus service, and the info bar reports the
 * wins. The commands share the game state and check it first where a late or repeated click could
 * do harm, and GAME_ENDED closes the round.
 */
#include "game/command/Gamble.hpp"

#include "game/model/BonusModel.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "game/model/PayLineModel.hpp"
#include "game/model/SlotConfigModel.hpp"
#include "game/model/SlotGameStateModel.hpp"
#include "game/model/vo/Bonus.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "game/service/BonusService.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "net/model/UserModel.hpp"

namespace korvane::game {
namespace {

void showGambleWin(GameLocaleModel& locale, const lobby::CurrencyChanger& currency, core::Money win) {
    locale.showInfo(lobby::GameMessageID::GAMBLE_WIN,
                    {{lobby::GameMessageWildChar::TOTAL_WIN, currency.formatByModel(static_cast<double>(win))}});
}

/// A balance pushed since the resume's reply is on show already. It counts the offered win, and the round's end would
/// count back to the reply's older one, so it waits for idle like any balance pushed in a round.
void holdDepositMadeWhileLoading(lobby::CreditModel& credits, core::Money offeredWin) {
    // With a pending balance of 150 and an offered win of 50, the resumed balance is 100. If 170
    // is on show, it becomes the pending deposit and 100 is shown. A deposit that is already
    // pending is kept.
    const core::Money resumedBalance = credits.pendingBalance() - offeredWin;
    if (credits.balance() != resumedBalance && !credits.pendingDeposit)
        credits.pendingDeposit = credits.balance();
    credits.setBalance(resumedBalance);
}

} // namespace

void AskForGambleCommand::execute() const {
    // Gambling is refused only by a switch that is present and off; a user without switchers gets
    // the offer.
    if (user.switchers && !user.switchers->canPlayGamble)
        return state.changeState(SlotGameState::GAME_ENDED);
    bonus.startGambleDelay(config.gameConfig.value().askForGambleDelay.value_or(0));
    locale.showInfo(lobby::GameMessageID::GAMBLE_AVAILABLE);
}

void CollectClickedCommand::execute() const {
    // Collecting during the line presentation stops it and then goes on to the same steps as
    // turning down an offer.
    if (state.state() == SlotGameState::PAYLINES)
        payLines.stopPayLines(true);
    else if (state.state() != SlotGameState::ASK_FOR_GAMBLE)
        return;
    // The delay is stopped before its handler is called by hand, so that it does not run out later
    // and answer a second time.
    bonus.clearGambleDelay();
    bonus.onGambleDelay();
}

void GambleClickedCommand::execute() const {
    if (state.state() != SlotGameState::ASK_FOR_GAMBLE)
        return;
    bonus.clearGambleDelay();
    state.changeState(SlotGameState::BONUS);
}

// An expiry that comes after the offer was left, for instance by a click to gamble, is ignored.
// The deferred step captures the state and the service rather than this command, which need not
// live until it runs.
void GambleDelayExpiredCommand::execute() const {
    if (state.state() != SlotGameState::ASK_FOR_GAMBLE)
        return;
    // The request goes with the change of state, so that of several answers in one frame the server hears only one.
    state.deferInState(ISlotGameStateModel::DEFAULT_DELAY, [&state = state, &service = service] {
        service.timeout();
        state.changeState(SlotGameState::GAME_ENDED, 0);
    });
}

void StartBonusCommand::execute() const {
    locale.showInfo(lobby::GameMessageID::GAMBLE_STARTED);
    // The message is shown in any state, but the server is asked to start only when the gamble has
    // really been entered.
    if (state.state() == SlotGameState::BONUS)
        service.startGamble();
}

void BonusStartedCommand::execute() const {
    locale.showInfo(lobby::GameMessageID::GAMBLE_STARTED);
}

void BonusItemClickedCommand::execute() const {
    if (state.state() == SlotGameState::BONUS)
        service.sendItem(click.item);
}

void BonusButtonClickedCommand::execute() const {
    if (state.state() != SlotGameState::BONUS)
        return;
    if (click.name == BonusButton::HALF)
        service.half();
    else if (click.name == BonusButton::COLLECT)
        service.collect();
}

void UpdateBonusCommand::execute() const {
    // A win of 0 means that nothing is left to announce, so the closing message takes the place of
    // the amount.
    if (update.win != 0)
        showGambleWin(locale, currency, update.win);
    else
        locale.showInfo(lobby::GameMessageID::GAMBLE_ENDED);
}

void BonusCollectReceivedCommand::execute() const {
    showGambleWin(locale, currency, credits.win());
}

void BonusEndedCommand::execute() const {
    state.changeState(SlotGameState::GAME_ENDED);
}

void BonusResumedCommand::execute() const {
    state.gameResumed = false;
    // Taking the stored resume data out empties it, so it serves one resume only. If there is
    // none, a default value is used.
    const auto resumed = std::exchange(bonus.resumeBonusVO, std::nullopt).value_or(ResumeBonusVo());
    if (resumed.bonusState == BonusState::INITIALIZED || resumed.bonusState == BonusState::SELECTING) {
        state.changeState(SlotGameState::BONUS);
        bonus.initBonus(resumed.totalWin, resumed.history);
    } else {
        // The balance is put right before the offer is made again; baseWin is the win on offer,
        // which the pending balance already includes.
        holdDepositMadeWhileLoading(credits, resumed.baseWin);
        state.changeState(SlotGameState::ASK_FOR_GAMBLE);
    }
}

} // namespace korvane::game
