/*
 * After the wins are shown, a round passes through an optional gamble to its end, where the
 * balance is settled, and then to idle. Idle either picks up interrupted play, defers the next
 * spin, or waits for the player. The free-spin series and the auto-play flag steer these choices,
 * and both can change on the way, so they are read again at each step.
 */
#include "game/command/RoundEnd.hpp"

#include "core/CommandMap.hpp"
#include "core/Logger.hpp"
#include "game/command/Guards.hpp"
#include "game/command/Idle.hpp"
#include "game/command/Spin.hpp"
#include "game/model/BonusModel.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "game/model/PayLineModel.hpp"
#include "game/model/SlotConfigModel.hpp"
#include "game/model/SlotGameStateModel.hpp"
#include "game/model/SlotReelsModel.hpp"
#include "game/model/vo/Bonus.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "net/model/UserModel.hpp"

namespace korvane::game {
namespace {

/// The count that closes a series of free spins is this many seconds shorter.
constexpr double SERIES_COUNT_LEAD = 0.1;

} // namespace

// An active series goes before a gamble: the gamble's offer is made directly only outside a
// series. Between two free spins the round's end is delayed by the configured time.
void TransitionFromPaylinesCommand::execute() const {
    if (!freeSpins.active())
        state.changeState(bonus.type() == BonusType::GAMBLE ? SlotGameState::ASK_FOR_GAMBLE
                                                            : SlotGameState::GAME_ENDED);
    else if (freeSpins.lastFreeSpin())
        commands.execute<FreeSpinEndedCommand>();
    else
        state.changeState(SlotGameState::GAME_ENDED, config.gameConfig.value().freeSpinDelay);
}

void FreeSpinEndedCommand::execute() const {
    // With the pop-up active, no state is changed here.
    if (config.gameConfig.value().freeSpinPopUpActive)
        freeSpins.initiateFreeSpinPopUp();
    else
        state.changeState(SlotGameState::ASK_FOR_GAMBLE);
}

void SlotGameRoundEndedCommand::execute() const {
    const double countTime = config.gameConfig.value().balanceTweenDuration.value_or(0);
    // Captures the state model and not this command, because the count may finish after the
    // command is gone.
    auto enterIdle = state.scope.guard([&state = state] { state.changeState(SlotGameState::GAME_IDLE); });
    if (!freeSpins.active()) {
        credits.applyPendingBalance(true, countTime, enterIdle);
    } else if (freeSpins.lastFreeSpin()) {
        // The series ends before idle is entered. An idle that still found it at its last spin
        // would end it itself and start over.
        freeSpins.endFS();
        // A configured duration of 1.5 seconds gives a count of 1.4 here.
        credits.applyPendingBalance(true, countTime - SERIES_COUNT_LEAD, enterIdle);
    } else {
        // With free spins left, the pending balance is not applied and idle follows at once.
        enterIdle();
    }
    payLines.resetPayLines();
}

void SlotGameIdleCommand::execute() const {
    reels.clear();
    // Comes before the decision, since it may switch auto play off, and an automatic spin must not
    // follow then.
    commands.execute<HandleGameIdleCreditsCommand>();
    if (!state.ended() && !pickUpInterruptedPlay())
        playOn();
    // Comes last, so that it sees the auto-play flag as the steps above left it.
    commands.execute<SetKeepAwakeCommand>();
}

bool SlotGameIdleCommand::pickUpInterruptedPlay() const {
    // The flag is cleared on reading whichever branch follows, so play is resumed at one idle
    // only.
    const bool resumed = std::exchange(state.gameResumed, false);
    if (resumed && freeSpins.active() && !freeSpins.lastFreeSpin()) {
        state.changeState(SlotGameState::FREE_SPIN_RESUMED);
    } else if (resumed && bonus.resumeBonusVO) {
        state.changeState(SlotGameState::BONUS_RESUMED);
    } else if (freeSpins.active() && freeSpins.lastFreeSpin()) {
        // Also after a plain init: a series that is played out must not start a paid spin by itself.
        freeSpins.endFS();
        // This enters idle again inside the call, and that inner idle makes the decision. The
        // series must be ended first, or the inner idle would come back to this branch; returning
        // true afterwards keeps the outer one from playing on as well.
        restartSlotIdle(state);
    } else {
        return false;
    }
    return true;
}

// Free spins go on without asking the server's switches. The final test leaves the message about
// missing credits standing instead of replacing it with the idle text.
void SlotGameIdleCommand::playOn() const {
    if (freeSpins.active())
        commands.execute<HandleSlotFreeSpinCommand>();
    else if (!commands.approves<ServerAllowsPlayGuard>())
        return;
    else if (state.autoPlay())
        commands.execute<HandleSlotAutoPlayCommand>();
    else if (!outOfCredits(credits, freeSpins))
        locale.showInfo(lobby::GameMessageID::GAME_IDLE);
}

void HandleSlotFreeSpinCommand::execute() const {
    if (gameManager.gameDebug)
        return;
    state.deferInState(config.gameConfig.value().freeSpinDelay,
                       [&commands = commands] { commands.execute<StartSpinCommand>(); });
}

void HandleSlotAutoPlayCommand::execute() const {
    if (user.switchers && !user.switchers->canPlayGame)
        logger.trace("THIS SHOULD NOT HAPPEN IN HANDLE AUTO PLAY COMMAND");
    locale.showInfo(lobby::GameMessageID::AUTO_PLAY, {}, {.clear = true});
    // The player may stop auto play during the delay, so the flag is asked again when the time is
    // up. If it is off, idle starts over and replaces the auto-play message.
    state.deferInState(config.gameConfig.value().autoPlayDelay, [&state = state, &commands = commands] {
        if (state.autoPlay())
            commands.execute<StartSpinCommand>();
        else
            restartSlotIdle(state);
    });
}

} // namespace korvane::game
