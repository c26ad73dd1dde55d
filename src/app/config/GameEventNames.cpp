/*
 * Files the game events in the event registry under the package each belongs to. No event name is
 * written out: a call passes just the types and a package string, and grouping the types into
 * several calls with the same string has no bearing on the package they get. Every game and
 * baseGame event that mapSlotCommands binds is also listed here, so a new one needs both entries.
 */
#include "app/config/AppConfig.hpp"
#include "baseGame/signal/Events.hpp"
#include "core/EventRegistry.hpp"
#include "game/signal/BonusEvents.hpp"
#include "game/signal/CreditEvents.hpp"
#include "game/signal/FreeSpinEvents.hpp"
#include "game/signal/InputEvents.hpp"
#include "game/signal/PayLineEvents.hpp"
#include "game/signal/ReelEvents.hpp"
#include "game/signal/SessionEvents.hpp"
#include "game/signal/StateEvents.hpp"

namespace korvane::app {

void AppConfig::nameGameEvents() const {
    using namespace game;
    constexpr std::string_view GAME = "com.korvane.game.signal";

    events.add<GameSuspended, GameIdle, FreeSpinResumed, BonusResumed, GameStarted, StopAvailable, ReelsStopped,
               SpecialReelStateStart, PayLinesStarted, SpecialReelStateEnd, AskForGamble, StartBonus, GameEnded>(GAME);
    events.add<GameAssetsLoaded, SlotGameServerInitReceived, InitializeGame, GameInitialized, LogOutOnError,
               GameIDUpdated, InfoStatusMessageUpdated>(GAME);
    events.add<StartClicked, MaxBetClicked, BetClicked, LinesClicked, CollectClicked, GambleClicked, ExitClicked,
               GameSoundChanged>(GAME);
    // ReelStopped and AllReelsStopped here and ReelsStopped in the state list above are three
    // separate events, each with its own command in mapSlotCommands, so check which one is meant
    // before using any of them.
    events.add<ReelSpinStarted, SpinResponseReceived, SymbolsPositionUpdated, SpecialSpinStarted, ReelStopStarted,
               ReelStopped, SymbolStopped, AllReelsStopped, ApplyNewSymbolsToReels, NewSymbolsApplyFinished>(GAME);
    events.add<RequestPayLineDisplay, DisplayPayLine, TerminatePayLine, AnimateSymbols, StopSymbolAnimation,
               ApplyPendingWin, PayLinesEnded, DisplayGamePopUp, ShowGamePopUpMessage, RemoveDisplayPopUp,
               StartExtraScatterPopUpSequence, StopExtraScatterPopUpSequence>(GAME);
    events.add<BetUpdated, LinesSelectedUpdated, WinUpdated, LastWinUpdated, BalanceTweenStarted, NoMoreCredits>(GAME);
    events.add<FreeSpinActive, FreeSpinUpdated, FreeSpinBackgroundUpdated, ShowExtraScatterPopUp, ShowFreeSpinPopUp,
               FreeSpinPopUpAnimationFinished>(GAME);
    events.add<GambleDelayExpired, BonusStarted, BonusItemClicked, BonusButtonClicked, BonusResponseReceived,
               UpdateBonus, BonusCollectReceived, BonusEnded, Stream>(GAME);
    // The debug button and the baseGame events have packages of their own, so adding them to a
    // list that ends in GAME would file them wrongly.
    events.add<GameDebugButtonClicked>("com.korvane.game.signal.debug");
    events.add<baseGame::AutoPlayChanged, baseGame::AutoPlayClicked, baseGame::DebugActivated,
               baseGame::SpecialWinApplied>("com.korvane.baseGame.signal");
}

} // namespace korvane::app
