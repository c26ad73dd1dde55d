#include "net/command/Hello.hpp"

#include "core/CommandMap.hpp"
#include "game/command/GameAssets.hpp"
#include "game/command/Teardown.hpp"
#include "lobby/command/ResumeGame.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/LobbyScreenManagerModel.hpp"
#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/preloader/Preloader.hpp"
#include "lobby/signal/Events.hpp"
#include "net/model/UserModel.hpp"
#include "net/service/HelloSocketService.hpp"
#include "net/service/LoginService.hpp"
#include "net/service/Pushes.hpp"
#include "social/command/Store.hpp"

namespace korvane::net {

using lobby::LobbyScreenName;

void HelloCommand::execute() const {
    serverActions.init();
    balance.init();
    if (lobbyState.playerLoggedIn) {
        if (gameManager.currentGame() || screens.currentScreen() == LobbyScreenName::GAME)
            commands.execute<game::SlotGameExitClickedCommand>();
        hello.sendHello();
    }
    if (!socialLoginStored(application)) {
        commands.execute<lobby::RemoveNativePreloaderCommand>();
        commands.execute<game::RemoveStagePreloaderCommand>();
    }
}

void HelloAvailableCommand::execute() const {
    // A reply that was under way when the player logged out is of no use to the next one.
    if (!lobbyState.playerLoggedIn)
        return;
    if (hello.social)
        socialDataReceived.dispatch(*hello.social);

    const bool inGame = screens.currentScreen() == LobbyScreenName::GAME;
    // A game can be entered on a new connection before its greeting is answered.
    if (inGame)
        notifications.hideLoadingIfShown();
    else
        showMenu();
    commands.execute<social::DepositWaitingPurchasesCommand>();
    if (inGame)
        return;
    if (hello.resumable) {
        commands.execute<lobby::ResumeGameCommand>(*hello.resumable);
        return;
    }
    commands.execute<lobby::DropResumeOfferCommand>();
    // An account that may not stay logged in would be logged out at the game's first idle, after its init had gone out.
    const bool mayStay = !user.switchers || user.switchers->canLogin;
    if (!lobbyModel.autoStart.empty() && mayStay)
        startAutomatically(lobbyModel.autoStart);
}

void HelloAvailableCommand::showMenu() const {
    if (screens.currentScreen() == LobbyScreenName::GAME_MENU) {
        notifications.showLoading("", false);
        if (!lobbyModel.reconnect)
            logoutRequested.dispatch();
        return;
    }
    notifications.hideLoadingIfShown();
    screens.setScreen(LobbyScreenName::GAME_MENU);
    commands.execute<lobby::RemoveNativePreloaderCommand>();
}

void HelloAvailableCommand::startAutomatically(const std::string& game) const {
    if (gameList.gameAvailable(game)) {
        gameChosen.dispatch({.game = game});
        return;
    }
    downloadRequested.dispatch({.gameId = game});
    gameList.autoStartInProgress = game;
}

} // namespace korvane::net
