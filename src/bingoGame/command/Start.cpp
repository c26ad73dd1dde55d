/*
 * Leads from the idle to the request for a draw. The idle command settles the credits and, if the
 * server allows play, picks one way on: a resumed series, a free round, an automatic round or
 * messages that invite the player. A press on start or an elapsed delay then enters GAME_STARTED,
 * whose command either takes the stake and asks for a draw or asks for a free one.
 */
#include "bingoGame/command/Start.hpp"

#include "bingoGame/model/BingoConfigModel.hpp"
#include "bingoGame/model/BingoGameStateModel.hpp"
#include "bingoGame/service/RoundServices.hpp"
#include "core/CommandMap.hpp"
#include "core/Logger.hpp"
#include "game/command/FreeSpins.hpp"
#include "game/command/Guards.hpp"
#include "game/command/Idle.hpp"
#include "game/model/BonusModel.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "lobby/model/vo/Messages.hpp"

#include <utility>

namespace korvane::bingoGame {

namespace {

using lobby::GameMessageID;

/// The stake is checked at the last moment, since the balance may have changed since the idle.
void startIfCovered(IBingoGameStateModel& state, core::CommandMap& commands) {
    // If the guard refuses, the state stays as it is and no round starts.
    if (commands.approves<game::StakeCoveredGuard>())
        state.changeState(BingoGameState::GAME_STARTED, 0);
}

void requestStart(IBingoGameStateModel& state, core::CommandMap& commands) {
    state.deferInState(IBingoGameStateModel::DEFAULT_DELAY, [&state, &commands] { startIfCovered(state, commands); });
}

void repeatInfo(game::GameLocaleModel& locale, std::string_view id, game::Placeholders values = {}) {
    // An id without an entry in the locale is passed over, so either idle message may be missing.
    if (const auto entry = locale.infoEntry(id, values))
        locale.addMessageToQueue(entry->message, {.duration = entry->duration, .repeat = true});
}

} // namespace

void BingoGameIdleCommand::execute() const {
    commands.execute<game::HandleGameIdleCreditsCommand>();
    // Settling the credits can end the game, in which case nothing more may be started.
    if (!state.ended() && commands.approves<game::ServerAllowsPlayGuard>())
        playOn();
    commands.execute<game::SetKeepAwakeCommand>();
}

void BingoGameIdleCommand::playOn() const {
    // The exchange stands first so that the flag is cleared even when no series is active. The
    // other way round, it would survive and make a later series look resumed. A resumed series
    // whose last round is played goes straight to its end; otherwise it waits in FREE_SPIN_RESUMED
    // for a press on start. Its later rounds find the flag cleared and start by themselves.
    const bool resumedSeries = std::exchange(state.gameResumed, false) && freeSpins.active();
    if (resumedSeries && freeSpins.lastFreeSpin())
        state.changeState(BingoGameState::GAME_ENDED);
    else if (resumedSeries)
        state.changeState(BingoGameState::FREE_SPIN_RESUMED, 0);
    else if (freeSpins.active())
        commands.execute<HandleBingoFreeSpinCommand>();
    else if (state.autoPlay())
        commands.execute<HandleBingoAutoPlayCommand>();
    else
        commands.execute<ShowBingoIdleMessagesCommand>();
}

void ShowBingoIdleMessagesCommand::execute() const {
    if (game::outOfCredits(credits, freeSpins))
        return;
    repeatInfo(locale, GameMessageID::GAME_IDLE);
    if (credits.lastWin() != 0) {
        const std::string win = changer.formatByModel(static_cast<double>(credits.lastWin()));
        repeatInfo(locale, GameMessageID::LAST_WIN, {{lobby::GameMessageWildChar::LAST_WIN, win}});
    }
}

void HandleBingoFreeSpinCommand::execute() const {
    // Free rounds skip the stake check, as they cost nothing.
    state.changeState(BingoGameState::GAME_STARTED, config.gameConfig.autoPlayDelay);
}

void HandleBingoAutoPlayCommand::execute() const {
    state.deferInState(config.gameConfig.autoPlayDelay, [&state = state, &commands = commands] {
        // Auto play can be switched off during the delay. The idle messages, left out by playOn
        // while it was on, are then shown after all.
        if (state.autoPlay())
            startIfCovered(state, commands);
        else
            commands.execute<ShowBingoIdleMessagesCommand>();
        // Repeated here because the idle command ran it before this outcome was known.
        commands.execute<game::SetKeepAwakeCommand>();
    });
}

void BingoStartClickedCommand::execute() const {
    const std::string current = state.state();
    if (current == BingoGameState::GAME_IDLE) {
        // Without any possible bet the press is ignored.
        if (credits.maxTotalBet() != 0)
            requestStart(state, commands);
    } else if (current == BingoGameState::FREE_SPIN_RESUMED) {
        requestStart(state, commands);
    } else if (current == BingoGameState::ASK_FOR_GAMBLE) {
        bonus.clearGambleDelay();
        state.changeState(BingoGameState::GAME_ENDED);
        // The new round is requested from the next idle, after the current one has ended. The
        // listener serves a single idle, so later ones do not start rounds by themselves.
        state.gameIdle().addOnce(state.scope,
                                 [&state = state, &commands = commands] { requestStart(state, commands); });
    } else {
        logger.debug("Start was pressed in the state {}", current);
    }
}

void BingoGameStartedCommand::execute() const {
    // The free path leaves before betCurrent, so no stake is taken for it.
    if (freeSpins.freeSpinsLeft() > 0)
        return commands.execute<StartBingoFreeSpinCommand>();
    locale.showInfo(GameMessageID::BINGO_GAME_STARTED, {}, {.clear = true});
    credits.betCurrent();
    draws.startGame();
}

void StartBingoFreeSpinCommand::execute() const {
    draws.freeSpin();
    // The request itself may end the game, and the count is then not shown.
    if (!state.ended())
        game::showFreeSpinCount(locale, freeSpins);
}

} // namespace korvane::bingoGame
