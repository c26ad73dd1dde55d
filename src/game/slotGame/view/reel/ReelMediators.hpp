/*
 * Ties one reel, and the set of reels, to the models and signals of the game. The mediators' own
 * fields are references, so whatever they name must outlive them. Nothing reaches a view until its
 * mediator's initialize has run.
 */
#pragma once

#include "baseGame/signal/Events.hpp"
#include "core/Mediator.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/SlotConfigModel.hpp"
#include "game/model/SlotReelsModel.hpp"
#include "game/signal/FreeSpinEvents.hpp"
#include "game/signal/PayLineEvents.hpp"
#include "game/signal/StateEvents.hpp"
#include "game/slotGame/view/payLine/WinLineBoxManager.hpp"
#include "game/slotGame/view/reel/Reel.hpp"
#include "game/slotGame/view/reel/SlotReels.hpp"
#include "lobby/model/GameManagerModel.hpp"

namespace korvane::game {

struct IReelMediator : core::Mediator {
    IReel& view;
    WinLineBoxManager& boxes;
    SymbolsPositionUpdated& positionsUpdated;
    ReelSpinStarted& spinStarted;
    ReelStopStarted& stopStarted;
    SpecialSpinStarted& specialSpinStarted;

    void initialize();
};

struct ISlotReelsMediator : core::Mediator {
    ISlotReels& view;
    const SlotReelsModel& reels;
    const SlotConfigModel& config;
    // Read when the view is built, and again at each game end for the sticky wild positions.
    const FreeSpinModel& freeSpins;
    const lobby::GameManagerModel& gameManager;
    WinLineBoxManager& boxes;

    // Events that drive a round, from its start to its end or suspension.
    GameStarted& gameStarted;
    StopAvailable& stopAvailable;
    GameEnded& gameEnded;
    GameSuspended& gameSuspended;
    FreeSpinUpdated& freeSpinUpdated;
    ApplyNewSymbolsToReels& applyNewSymbols;
    SpecialReelStateEnd& specialReelStateEnd;
    baseGame::DebugActivated& debugActivated;

    // Events that show wins and clear them away again.
    AnimateSymbols& animateSymbols;
    StopSymbolAnimation& stopSymbolAnimation;
    DisplayPayLine& displayPayLine;
    TerminatePayLine& terminatePayLine;
    PayLinesEnded& payLinesEnded;

    // Outgoing: the view's own signals of the same names are relayed to these.
    ReelStopped& reelStopped;
    AllReelsStopped& allReelsStopped;
    NewSymbolsApplyFinished& newSymbolsApplyFinished;

    void initialize();
    void destroy() const { view.destroy(); }

private:
    void followRound();
    void followWins();
    void showStickyWilds() const;
};

} // namespace korvane::game
