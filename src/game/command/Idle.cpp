/*
 * Between rounds the credits command brings balance and bet into line, and the auto-play command
 * toggles the flag that the keep-awake command and the next idle read. Running out of credits also
 * switches that flag off, so the credits must be settled before anything acts on it.
 */
#include "game/command/Idle.hpp"

#include "baseGame/model/IBaseGameStateModel.hpp"
#include "baseGame/model/vo/GameState.hpp"
#include "bingoGame/signal/SharedEvents.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "game/signal/CreditEvents.hpp"
#include "game/signal/InputEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "platform/system/System.hpp"

namespace korvane::game {

void restartSlotIdle(baseGame::IBaseGameStateModel& state) {
    state.changeState(SlotGameState::RESTART_GAME_IDLE, 0);
    state.changeState(SlotGameState::GAME_IDLE, 0);
}

bool outOfCredits(const lobby::CreditModel& credits, const FreeSpinModel& freeSpins) {
    return credits.maxTotalBet() == 0 && !freeSpins.active();
}

void HandleGameIdleCreditsCommand::execute() const {
    // Taking the deposit also empties the field, so a later idle cannot apply it twice.
    if (const auto deposit = std::exchange(credits.pendingDeposit, std::nullopt)) {
        credits.dropReplyBalance(); // the deposit came after the reply
        credits.setBalance(*deposit);
    }

    // Read after the deposit, so that the bet is fitted to the balance as it now stands.
    const core::Money affordable = credits.maxBetPerLine();
    // With 5 affordable, a bet of 8 becomes 5; a bet of 1 under a minimum of 2 becomes 2. With 0
    // affordable, the bet is set to its own value again, so it is kept for when credits return.
    if (credits.betPerLine() > affordable)
        credits.setBetPerLine(affordable != 0 ? affordable : credits.betPerLine());
    else if (affordable != 0 && credits.betPerLine() < credits.minBetPerLine())
        credits.setBetPerLine(credits.minBetPerLine());

    if (outOfCredits(credits, freeSpins)) {
        if (state.autoPlay())
            state.setAutoPlay(false);
        noMoreCredits.dispatch({.noMoreCredits = true});
        locale.showInfo(lobby::GameMessageID::NO_CREDITS);
    }
}

void SetKeepAwakeCommand::execute() const {
    // When the lazy reference yields no state model, the mode is Normal.
    const auto mode = state && state->autoPlay() ? platform::IdleMode::KeepAwake : platform::IdleMode::Normal;
    if (system.idleMode() != mode)
        system.setIdleMode(mode);
}

void AutoPlayClickedCommand::execute() const {
    // Only switching on is refused; auto play that is already running can still be stopped during
    // free spins.
    if (!state.autoPlay() && freeSpins.active())
        return;
    state.setAutoPlay(!state.autoPlay());
    const bool slot = state.name() == baseGame::GameStateModelName::SLOT;
    // The flag is read again after the toggle, so these branches act on its new value.
    if (state.autoPlay() && slot) {
        slotStartClicked.dispatch();
    } else if (state.autoPlay()) {
        bingoStartClicked.dispatch();
    } else if (slot && state.state() == SlotGameState::GAME_IDLE && !freeSpins.active()) {
        // Stopped at the rest before the next automatic spin, which the info bar announces, the idle starts again at
        // once and says that the player decides, rather than at the end of the wait.
        restartSlotIdle(state);
    }
}

} // namespace korvane::game
