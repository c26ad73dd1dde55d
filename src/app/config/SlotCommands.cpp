/*
 * Binds the slot game's events to commands, in groups for loading, player input, the spin, the
 * wins, and gamble and bonus. A command is chosen by event type alone, and guards decide whether
 * it may run. Events such as GameSuspended and DisplayPayLine have no command here; declareEvents
 * registers them as shared objects for listeners. The lobby namespace is not opened, so its guard
 * and its event are written with a prefix.
 */
#include "app/config/AppConfig.hpp"
#include "baseGame/signal/Events.hpp"
#include "core/CommandMap.hpp"
#include "game/command/Bets.hpp"
#include "game/command/Debug.hpp"
#include "game/command/FreeSpins.hpp"
#include "game/command/Gamble.hpp"
#include "game/command/GameAssets.hpp"
#include "game/command/GameSound.hpp"
#include "game/command/Guards.hpp"
#include "game/command/Idle.hpp"
#include "game/command/RoundEnd.hpp"
#include "game/command/SlotSession.hpp"
#include "game/command/Spin.hpp"
#include "game/command/Teardown.hpp"
#include "game/command/Wins.hpp"
#include "game/signal/BonusEvents.hpp"
#include "game/signal/FreeSpinEvents.hpp"
#include "game/signal/InputEvents.hpp"
#include "game/signal/PayLineEvents.hpp"
#include "game/signal/ReelEvents.hpp"
#include "game/signal/SessionEvents.hpp"
#include "game/signal/StateEvents.hpp"
#include "lobby/command/Guards.hpp"
#include "lobby/signal/LobbyEvents.hpp"

namespace korvane::app {

void AppConfig::mapSlotCommands() const {
    using namespace game;

    // The event comes from the game loader that mapServices connects. The guard can still hold the
    // command back, so the end of a load does not by itself start the game.
    commands.map<GameAssetsLoaded, GameAssetsLoadedCommand>().guardedBy<GameAssetsLoadedGuard>();
    commands.map<SlotGameServerInitReceived, SlotGameServerInitReceivedCommand>();
    commands.map<GameInitialized, GameInitializedCommand>();

    commands.map<GameIdle, SlotGameIdleCommand>();
    // Starting has the longest guard list. Auto play and maximum bet below check the balance alone
    // at this point, so do not assume in their commands that the game is initialized or the
    // network is up.
    commands.map<StartClicked, SlotStartClickedCommand>()
        .guardedBy<GameInitializedGuard, BalanceAvailableGuard, GameCanPlayGameGuard,
                   lobby::HasInternetConnectionGuard>();
    commands.map<baseGame::AutoPlayClicked, AutoPlayClickedCommand>().guardedBy<BalanceAvailableGuard>();
    commands.map<MaxBetClicked, MaxBetClickedCommand>().guardedBy<BalanceAvailableGuard>();
    // A bet press is unguarded, whereas a lines press has LinesClickedGuard. Any limit on changing
    // the bet must therefore be kept by the command.
    commands.map<BetClicked, SlotBetClickedCommand>();
    commands.map<LinesClicked, LinesClickedCommand>().guardedBy<LinesClickedGuard>();
    commands.map<ExitClicked, SlotGameExitClickedCommand>();
    commands.map<CollectClicked, CollectClickedCommand>();
    commands.map<GambleClicked, GambleClickedCommand>();

    commands.map<GameStarted, SlotGameStartedCommand>();
    commands.map<SpinResponseReceived, SlotSpinResponseReceivedCommand>();
    commands.map<NewSymbolsApplyFinished, SymbolsApplyFinishedCommand>();
    commands.map<StopAvailable, StopAvailableCommand>();
    // Three different events follow: one for a reel, one for all reels and one for the state
    // ReelsStopped. Swapping their commands would still read well but break the round's order.
    commands.map<ReelStopped, ReelStoppedCommand>();
    commands.map<AllReelsStopped, AllReelsStoppedCommand>();
    commands.map<ReelsStopped, ReelsStoppedCommand>();
    commands.map<SpecialReelStateStart, SpecialReelStateStartCommand>();
    commands.map<SpecialReelStateEnd, SpecialReelStateEndCommand>();

    commands.map<PayLinesStarted, PayLinesStartedCommand>();
    commands.map<RequestPayLineDisplay, RequestPayLineDisplayCommand>();
    // The command shows the message that goes with the line, as its name differs from the event's;
    // the event itself is also a singleton for other listeners.
    commands.map<AnimateSymbols, DisplayPayLineMessageCommand>();
    commands.map<DisplayGamePopUp, DisplayGamePopUpCommand>();
    commands.map<StartExtraScatterPopUpSequence, StartSpecialSymbolPopUpSequenceCommand>();
    commands.map<FreeSpinPopUpAnimationFinished, FreeSpinPopUpAnimationFinishedCommand>();
    commands.map<ApplyPendingWin, ApplyPendingWinCommand>();
    commands.map<PayLinesEnded, PayLinesEndedCommand>();
    commands.map<GameEnded, SlotGameRoundEndedCommand>();
    commands.map<lobby::BalanceUpdated, BalanceUpdatedCommand>();

    commands.map<AskForGamble, AskForGambleCommand>();
    commands.map<GambleDelayExpired, GambleDelayExpiredCommand>();
    commands.map<StartBonus, StartBonusCommand>();
    commands.map<BonusStarted, BonusStartedCommand>();
    commands.map<BonusItemClicked, BonusItemClickedCommand>();
    commands.map<BonusButtonClicked, BonusButtonClickedCommand>();
    // The command is spelt Recieved while the event is spelt Received, so a search for one will
    // miss the other.
    commands.map<BonusResponseReceived, BonusResponseRecievedCommand>();
    commands.map<UpdateBonus, UpdateBonusCommand>();
    commands.map<BonusCollectReceived, BonusCollectReceivedCommand>();
    commands.map<BonusEnded, BonusEndedCommand>();
    commands.map<BonusResumed, BonusResumedCommand>();

    commands.map<FreeSpinResumed, FreeSpinResumedCommand>();
    commands.map<GameSoundChanged, GameSoundChangedCommand>();
    commands.map<LogOutOnError, LogOutOnErrorCommand>();
    commands.map<GameDebugButtonClicked, GameDebugButtonClickedCommand>();
}

} // namespace korvane::app
