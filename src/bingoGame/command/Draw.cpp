/*
 * Carries a round from the server's reply to the next idle. The reply is first spread over the
 * models and the state is moved on; from there the steps for the available numbers, the winnings
 * and the round's end each read those models and ask for the following state. A win stays pending
 * in the credit model until the winnings are shown, and the balance until the round has ended.
 * Rounds without a new win skip the winnings, and a running free series puts off the collecting.
 */
#include "bingoGame/command/Draw.hpp"

#include "bingoGame/model/BingoConfigModel.hpp"
#include "bingoGame/model/BingoGameStateModel.hpp"
#include "bingoGame/model/BingoNumberModel.hpp"
#include "bingoGame/model/vo/DrawResponse.hpp"
#include "bingoGame/service/RoundServices.hpp"
#include "core/Clock.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "game/signal/PayLineEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "lobby/model/vo/Messages.hpp"

namespace korvane::bingoGame {

namespace {

using baseGame::Delay;
using lobby::GameMessageID;
using lobby::GameMessageWildChar;

/// Not given unless both are.
Delay sum(Delay first, Delay second) {
    // The test is for presence, not for value: 0 and 3 give 3, while an absent delay and 3 give
    // none.
    return first && second ? Delay(*first + *second) : std::nullopt;
}

} // namespace

void BingoStartGameResponseReceivedCommand::execute() const {
    locale.setGsid(draw.gsid);
    numbers.drawResult = draw.drawResult;
    numbers.wonNumbers = draw.wonNumbers;
    // Without a special win, the whole win counts as the original one, and the power ball fields
    // are overwritten too, so nothing of an earlier round stays in them.
    const SpecialWinVO power = draw.specialWin.value_or(SpecialWinVO{.originalWin = draw.totalWin});
    numbers.ombrisk = power.ombrisk;
    numbers.powerNumber = power.powerNumber;

    credits.roundReplied(power.originalWin, draw.credits, draw.totalWin, draw.freeSpin);
    if (draw.specialWin)
        credits.specialWin = draw.bingoTotalWin;

    // Whatever this change sets off within the call still sees the free-spin model as it was
    // before the reply, since the series is updated only afterwards.
    state.changeState(BingoGameState::NUMBERS_AVAILABLE);
    if (draw.freeSpin)
        freeSpins.updateFS(draw.freeSpin->freeSpinLeft, draw.freeSpin->freeSpinWon);
}

void BingoNumbersAvailableCommand::execute() const {
    state.changeState(BingoGameState::START_DISPLAYING_NUMBERS);
}

void AllNumberAnimationUpdatedOnNumberAvailableCommand::execute() const {
    // In a series the pending win is a running total. With 50 shown and 50 pending the round added
    // nothing and ends; with 70 pending it goes on to the winnings. The last free round is
    // excepted, because the series' closing pop-up is opened from there.
    const bool addedNothing = freeSpins.active() && !freeSpins.lastFreeSpin() && credits.pendingWin == credits.win();
    if (credits.pendingWin == 0 || addedNothing)
        state.changeState(BingoGameState::GAME_ENDED);
    else
        state.changeState(BingoGameState::WINNINGS_DISPLAY_COMPLETE, config.gameConfig.displayOfWinningsDelay);
}

void WinningsDisplayCompleteCommand::execute() const {
    // In a free round the display holds the series' total, of which this round's win is the increase.
    const bool freeRound = freeSpins.active() && !freeSpins.firstFreeSpin();
    // Must be read before the pending win is applied: with 50 shown and 70 pending, 20 is
    // announced.
    const core::Money earlierWins = freeRound ? credits.win() : 0;
    credits.applyPendingWin();
    const core::Money win = credits.win() - earlierWins;
    // The last free round goes on even without a win, since presentEnd still has to open its
    // pop-up.
    if (freeRound && win <= 0 && !freeSpins.lastFreeSpin())
        return state.changeState(BingoGameState::GAME_ENDED);

    if (win > 0)
        announce(win);
    if (numbers.ombrisk)
        presentSpecialWin();
    // Without a delay for the special win, the round has ended by now.
    if (state.state() == BingoGameState::WINNINGS_DISPLAY_COMPLETE)
        presentEnd();
}

void WinningsDisplayCompleteCommand::announce(core::Money win) const {
    // The hit count is taken with value(), which throws on an empty optional, so a win needs its
    // won numbers.
    locale.showInfo(GameMessageID::BINGO_WIN,
                    {{GameMessageWildChar::BINGO_CREDIT_WIN, changer.formatByModel(static_cast<double>(win))},
                     {GameMessageWildChar::BINGO_NUMBER_WIN, std::to_string(numbers.wonNumbers.value().count())}});
}

void WinningsDisplayCompleteCommand::presentSpecialWin() const {
    const Delay delay = config.gameConfig.displayOfWinningsDelay;
    // Scheduled before any end of the round, so that it runs first when they fall due together.
    clock.delayedCall(state.scope, delay.value_or(0), [&credits = credits, &changer = changer, &locale = locale] {
        // Formatted before the special win is applied, so the text shows the amount as it stood
        // until then.
        const std::string win = changer.formatByModel(static_cast<double>(credits.specialWin));
        credits.applySpecialWin();
        locale.showInfo(GameMessageID::SPECIAL_WIN, {{GameMessageWildChar::BINGO_POWER_CREDITS, win}});
    });
    // With delays of 2 and 3 this asks for the end at 5, but after an ordinary round presentEnd
    // asks for it at 2. The later time takes effect where presentEnd only opens the closing
    // pop-up.
    state.changeState(BingoGameState::GAME_ENDED, sum(delay, config.gameConfig.ombriskMessageDelay));
}

void WinningsDisplayCompleteCommand::presentEnd() const {
    const Delay delay = config.gameConfig.displayOfWinningsDelay;
    if (freeSpins.active() && freeSpins.lastFreeSpin()) {
        // The pop-up ends the round when it has finished.
        clock.delayedCall(state.scope, delay.value_or(0), [&series = freeSpins] { series.initiateFreeSpinPopUp(); });
    } else if (freeSpins.active() && freeSpins.firstFreeSpin()) {
        clock.delayedCall(state.scope, delay.value_or(0), [&popUp = displayPopUp] { popUp.dispatch({}); });
        // With delays of 2 and 4 the pop-up opens at 2 and the round ends at 6.
        state.changeState(BingoGameState::GAME_ENDED, sum(delay, config.gameConfig.freeSpinPopUpDelay));
    } else {
        state.changeState(BingoGameState::GAME_ENDED, delay);
    }
}

void BingoGameEndedCommand::execute() const {
    numbers.ombrisk = false;
    numbers.powerNumber = 0;
    // Has to come before the test of active() below, so that the win of a finished series is
    // collected in this same step.
    if (freeSpins.active() && freeSpins.lastFreeSpin())
        freeSpins.endFS();

    auto enterIdle = state.scope.guard([&state = state, delay = config.gameConfig.endGameDelay] {
        state.changeState(BingoGameState::GAME_IDLE, delay);
    });
    if (freeSpins.active() || credits.pendingBalance() == credits.balance())
        return enterIdle();

    collect.collectGame();
    // Collecting can end the game, so that is asked again before the balance is touched. The idle
    // follows once the balance has been counted up.
    if (!state.ended())
        credits.applyPendingBalance(true, config.gameConfig.balanceTweenDuration.value_or(0), enterIdle);
}

} // namespace korvane::bingoGame
