/*
 * Carries a slot round from the start click to the stopped reels, one state at a time. A click
 * leads through StartSpinCommand to GAME_STARTED, and SlotGameStartedCommand then picks a normal
 * or a free spin for the spin service. The reply is stored in timed steps, the last of which makes
 * the stop available. Once the reels stand, the models filled by those steps decide whether
 * expanded symbols, pay lines or the end of the round comes next.
 */
#include "game/command/Spin.hpp"

#include "core/CommandMap.hpp"
#include "core/Logger.hpp"
#include "game/command/FreeSpins.hpp"
#include "game/command/Guards.hpp"
#include "game/command/RoundEnd.hpp"
#include "game/model/BonusModel.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "game/model/PayLineModel.hpp"
#include "game/model/SlotGameStateModel.hpp"
#include "game/model/SlotReelsModel.hpp"
#include "game/model/vo/FreeSpin.hpp"
#include "game/model/vo/Reels.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "game/model/vo/SpinResponse.hpp"
#include "game/service/SpinService.hpp"
#include "game/signal/ReelEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/vo/Messages.hpp"

namespace korvane::game {
namespace {

constexpr double NEXT_FRAME = ISlotGameStateModel::DEFAULT_DELAY;

// Seconds from a spin's reply to each step of applying it.
constexpr double REEL_STOPS_DUE = 0.03;
constexpr double PAY_LINES_DUE = 0.12;
constexpr double FREE_SPINS_DUE = 0.15;
// Has to stay the largest of the four delays: stops, pay lines and free spin counts are then
// stored before the reels may stop, and the commands that follow the stop read them to choose the
// next state.
constexpr double STOP_REQUEST_DUE = 0.18;

// Captures only the command map, by reference, so the map has to outlive the delay. The state is
// tested again by StartSpinCommand when the call runs.
void requestSpin(ISlotGameStateModel& state, core::CommandMap& commands) {
    state.deferInState(NEXT_FRAME, [&commands] { commands.execute<StartSpinCommand>(); });
}

void storeStops(SlotReelsModel& reels, const SpinResponseVO& spin) {
    reels.addReelPositions(spin.stops);
    reels.randoms = spin.randoms;
    if (spin.expanded)
        reels.addSpecialReelPositions(*spin.expanded);
}

// The special symbol is stored before updateFS because updateFS raises its events before it
// returns, and listeners can then already read the symbol.
void countFreeSpins(FreeSpinModel& freeSpins, const FreeSpinReportVO& report, bool stickyWilds) {
    // A report without a special symbol keeps the one that the series already has.
    if (report.extraScatter)
        freeSpins.extraScatter = report.extraScatter;
    freeSpins.updateFS(report.freeSpinLeft, report.freeSpinWon);
    if (stickyWilds)
        freeSpins.stickyWildPositions = report.stickyWildPositions;
}

} // namespace

void SlotStartClickedCommand::execute() const {
    const std::string current = state.state();
    if (current == SlotGameState::GAME_IDLE || current == SlotGameState::FREE_SPIN_RESUMED) {
        requestSpin(state, commands);
    } else if (current == SlotGameState::ASK_FOR_GAMBLE) {
        // The timer goes first: onGambleDelay raises the expiry by hand, and a timer left running
        // would raise it a second time.
        bonus.clearGambleDelay();
        bonus.onGambleDelay();
        startAtNextIdle();
    } else if (current == SlotGameState::GAME_ENDED) {
        // The round is over but idle has not been reached yet, so the click is kept until it is.
        startAtNextIdle();
    } else {
        logger.debug("trying to spin on state on StartClickedCommand from {}", current);
    }
}

// Listens for a single idle, so that one click does not start a spin at each later idle. The
// lambda binds the models themselves instead of `this`, because the command need not exist any
// more when idle comes.
void SlotStartClickedCommand::startAtNextIdle() const {
    state.gameIdle().addOnce(state.scope, [&state = state, &commands = commands] { requestSpin(state, commands); });
}

void StartSpinCommand::execute() const {
    // Without a delay in the pack, the idle's own start comes first and the round is already under way.
    const bool waiting = state.state() == SlotGameState::GAME_IDLE || state.state() == SlotGameState::FREE_SPIN_RESUMED;
    // The guard is asked only while the game is waiting. If it refuses, the state stays as it is
    // and the player can try again.
    if (waiting && commands.approves<StakeCoveredGuard>())
        state.changeState(SlotGameState::GAME_STARTED, 0);
}

void SlotGameStartedCommand::execute() const {
    payLines.removeLines();
    // `free` is worked out on entering the state, not when the deferred call runs: with 3 free
    // spins left it is true, with 0 the normal spin follows.
    state.deferInState(NEXT_FRAME, [&commands = commands, free = freeSpins.freeSpinsLeft() > 0] {
        if (free)
            commands.execute<StartSlotFreeSpinCommand>();
        else
            commands.execute<StartNormalSpinCommand>();
    });
}

void StartNormalSpinCommand::execute() const {
    // `clear` empties the message queue and cancels its timer, so the start text does not wait
    // behind messages of the last round.
    locale.showInfo(lobby::GameMessageID::SPIN_START, {}, {.clear = true});
    spins.spin();
}

void StartSlotFreeSpinCommand::execute() const {
    spins.freeSpin();
    showFreeSpinCount(locale, freeSpins);
}

void SlotSpinResponseReceivedCommand::execute() const {
    locale.setGsid(spin.gsid);
    credits.roundReplied(spin.totalWin, spin.credits, spin.totalWin, spin.freeSpin);

    // The deferred steps hold copies of the parts they need, because `spin` is only a reference
    // and the steps run after this command has returned.
    state.deferInState(REEL_STOPS_DUE, [&reels = reels, spin = spin] { storeStops(reels, spin); });
    state.deferInState(PAY_LINES_DUE, [&payLines = payLines, won = spin.payLines] { payLines.addPayLineResult(won); });
    if (spin.freeSpin) {
        state.deferInState(FREE_SPINS_DUE,
                           [&freeSpins = freeSpins, report = *spin.freeSpin, sticky = reels.stickyWildActive] {
                               countFreeSpins(freeSpins, report, sticky);
                           });
    }
    state.deferInState(STOP_REQUEST_DUE, [&state = state] { state.changeState(SlotGameState::STOP_AVAILABLE); });
}

void ReelStoppedCommand::execute() const {
    // Equal symbols are not merged: one that shows twice on the reel raises two events.
    for (const std::string& symbol : reel.symbolVector)
        symbolStopped.dispatch({.symbol = symbol, .counter = reel.getCounterForSymbol(symbol)});
}

void AllReelsStoppedCommand::execute() const {
    state.changeState(SlotGameState::REELS_STOPPED);
}

void ReelsStoppedCommand::execute() const {
    // Expanded symbols take precedence over lines. No win is lost by that, since
    // SymbolsApplyFinishedCommand moves on to PAYLINES after the swap.
    if (reels.specialReelStateSymbolPositionsVO)
        state.changeState(SlotGameState::SPECIAL_REEL_STATE_START);
    else if (!payLines.payLineResult().empty())
        state.changeState(SlotGameState::PAYLINES);
    else
        commands.execute<HandleReelsStoppedWithoutWin>();
}

void HandleReelsStoppedWithoutWin::execute() const {
    // The last free spin without a win leaves the rest of the round to FreeSpinEndedCommand, so
    // GAME_ENDED is not entered from here.
    if (freeSpins.active() && freeSpins.lastFreeSpin())
        return commands.execute<FreeSpinEndedCommand>();

    // Inside a series the no-win text is left out. The whole entry is fetched, not just its text,
    // because it brings its own duration; without an entry the round still ends.
    if (!freeSpins.active()) {
        if (const auto noWin = locale.infoEntry(lobby::GameMessageID::NO_WIN))
            locale.addMessageToQueue(noWin->message, {.duration = noWin->duration});
    }
    state.changeState(SlotGameState::GAME_ENDED);
}

} // namespace korvane::game
