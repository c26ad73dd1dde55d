/*
 * Ends a session in a fixed order: the screen and the login flag first, then what could start a
 * game, then the user's data, and last a fresh connection. The guard below can hold back such a
 * logout while a game is downloading.
 */
#include "net/command/Logout.hpp"

#include "core/CommandMap.hpp"
#include "lobby/command/ResumeGame.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/LobbyScreenManagerModel.hpp"
#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/service/LoginService.hpp"
#include "net/service/SocketService.hpp"
#include "social/command/FacebookLogin.hpp"

namespace korvane::net {

void LogoutRequestedCommand::execute() const {
    screens.setScreen(lobby::LobbyScreenName::LOBBY);
    // From here on a late hello reply is ignored, and the next connection sends no hello.
    lobbyState.playerLoggedIn = false;
    logout.logout();

    // Nothing that this player set going may start a game for the next one.
    lobbyModel.autoStart.clear();
    lobbyModel.autoLogin.reset();
    gameList.autoStartInProgress.clear();
    commands.execute<lobby::DropResumeOfferCommand>();

    commands.execute<social::CloseSocialSessionCommand>();
    // Clears the owed automatic login before the reconnect, which would otherwise send it again.
    user.destroy();
    socket.reconnectSocket();
}

bool NoDownloadAtLogoutGuard::approve() const {
    if (!gameList.isGameDownloadInProgress())
        return true;
    notifications.showNotificationMessage("Game Download in progress");
    return false;
}

} // namespace korvane::net
