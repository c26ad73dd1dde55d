/*
 * Registers events of the lobby, the slot game and the shared game base as singletons, so that
 * senders and listeners which ask the injector for one get the same object. Having a command does
 * not keep an event out of these lists: GameDestroyed and AskForGamble are here and are also
 * mapped to commands. LobbyAssetLoadingProgress is fetched again in mapServices, which hands it to
 * both loaders and the preloader.
 */
#include "lobby/signal/Events.hpp"

#include "app/config/AppConfig.hpp"
#include "baseGame/signal/Events.hpp"
#include "bingoGame/signal/SharedEvents.hpp"
#include "core/Injector.hpp"
#include "game/signal/BonusEvents.hpp"
#include "game/signal/CreditEvents.hpp"
#include "game/signal/FreeSpinEvents.hpp"
#include "game/signal/PayLineEvents.hpp"
#include "game/signal/ReelEvents.hpp"
#include "game/signal/SessionEvents.hpp"
#include "game/signal/StateEvents.hpp"

namespace korvane::app {

// With three namespaces opened at once, an event name that two of them declare becomes ambiguous
// and stops compiling; bingoGame is left closed and its events are qualified.
void AppConfig::declareEvents() const {
    using namespace baseGame;
    using namespace game;
    using namespace lobby;

    injector.singletons<InitializeViews, ShowNotification, ShowScreen, StartGame, GameDestroyed, BalanceUpdated,
                        DeviceTokenAvailable, LobbyBalanceUpdated, NotificationButtonClicked, HTTPServiceActive,
                        LoginEnabled, PinReceived, DepositorLoginRequested, LobbyAssetLoadingProgress, FriendsUpdated,
                        GameListChanged, GameDownloadProgress>();

    injector.singletons<InitializeGame, SymbolsPositionUpdated, DisplayPayLine, AnimateSymbols, AutoPlayChanged,
                        BetUpdated, WinUpdated, LastWinUpdated, GameIDUpdated, InfoStatusMessageUpdated, AskForGamble,
                        UpdateBonus, FreeSpinUpdated, ReelSpinStarted, SymbolStopped, ReelStopStarted, TerminatePayLine,
                        StopSymbolAnimation, Stream, FreeSpinActive, FreeSpinBackgroundUpdated, BalanceTweenStarted,
                        NoMoreCredits, ShowGamePopUpMessage, GameSuspended, RemoveDisplayPopUp, LinesSelectedUpdated,
                        SpecialSpinStarted, ShowFreeSpinPopUp, ShowExtraScatterPopUp, StopExtraScatterPopUpSequence,
                        ApplyNewSymbolsToReels, DebugActivated>();

    // The number game's events that the models and services of both kinds of game take.
    injector.singletons<SpecialWinApplied, bingoGame::BingoGameServerInitReceived, bingoGame::BingoStartClicked>();
}

} // namespace korvane::app
