/*
 * Binds the lobby's start-up, game download and game choice events to the commands that handle
 * them, with guards where a request may have to be refused.
 */
#include "app/config/AppConfig.hpp"
#include "core/CommandMap.hpp"
#include "lobby/command/GameHosting.hpp"
#include "lobby/command/GamePacks.hpp"
#include "lobby/command/Guards.hpp"
#include "lobby/command/LobbyInitialized.hpp"
#include "lobby/command/LobbySettings.hpp"
#include "lobby/command/StartUp.hpp"
#include "lobby/signal/LobbyEvents.hpp"

namespace korvane::app {

void AppConfig::mapLobbyCommands() const {
    using namespace lobby;

    commands.map<LobbyAssetsLoaded, LobbyAssetsLoadedCommand>();
    // Marked once(), as is LocaleUpdated below, unlike the rest: do not count on a second dispatch
    // running the command again.
    commands.map<LobbyInitialized, LobbyInitializedCommand>().once();
    commands.map<ConfigureScreens, ConfigureScreensCommand>();
    commands.map<LocaleUpdated, LocaleUpdatedCommand>().once();

    commands.map<GameFoldersLoaded, GameFoldersLoadedCommand>();
    commands.map<GameDownloadRequested, GameDownloadRequestedCommand>()
        .guardedBy<GameDownloadInProgressGuard, HasInternetConnectionGuard>();
    commands.map<GameDownloadConfirmed, GameDownloadConfirmCommand>();
    commands.map<GameDownloadCompleted, GameDownloadCompletedCommand>();
    commands.map<GameDownloadFailed, GameDownloadFailedCommand>();
    commands.map<GameMenuScreenChanged, GameMenuScreenChangedCommand>();

    // Choosing a game has the two guards of a download request and LobbyCanPlayGameGuard besides,
    // so a choice can be refused where a download request passes.
    commands.map<GameChosen, GameChosenCommand>()
        .guardedBy<LobbyCanPlayGameGuard, HasInternetConnectionGuard, GameDownloadInProgressGuard>();
    commands.map<GameDestroyed, GameDestroyedCommand>();
}

} // namespace korvane::app
