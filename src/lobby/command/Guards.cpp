/*
 * Answers yes-or-no questions about the device, the player, the downloads and the connection from
 * the state of the models and services. The guards change none of that state themselves; at most
 * they show a notice or write a log line on refusal.
 */
#include "lobby/command/Guards.hpp"

#include "core/Logger.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/model/vo/Vocabulary.hpp"
#include "net/service/Connectivity.hpp"
#include "net/service/SocketService.hpp"
#include "social/model/FacebookModel.hpp"

namespace korvane::lobby {

bool DeviceResponseReceivedGuard::approve() const {
    return !device.deviceToken().empty();
}

bool NoPlayerLoggedInGuard::approve() const {
    return !lobbyState.playerLoggedIn;
}

bool PlayerLoggedInGuard::approve() const {
    return lobbyState.playerLoggedIn;
}

bool GameDownloadInProgressGuard::approve() const {
    return !gameList.isGameDownloadInProgress();
}

bool LobbyCanPlayGameGuard::approve() const {
    // The switches are an optional part of the user, so their presence is tested before they are
    // read.
    if (!user.switchers)
        return false;
    if (user.switchers->canPlayGame)
        return true;
    // Reached only when the server has sent its switches and they forbid games.
    notifications.showNotificationMessage(GAMES_DISABLED_NOTICE);
    return false;
}

bool UserIsFacebookGuard::approve() const {
    return user.loginType == net::LoginType::FACEBOOK_LOGIN;
}

bool HasPublishActionPermissionGuard::approve() const {
    using social::FacebookPermission;
    // Only an explicit grant counts; a permission that is declined or in another state is refused.
    return facebook.getPermissionStatus(FacebookPermission::PUBLISH_ACTIONS) == FacebookPermission::GRANTED;
}

bool UserIsNotNormalLoginGuard::approve() const {
    return user.loginType != net::LoginType::NORMAL_LOGIN;
}

bool SOCKETConnectionGuard::approve() const {
    // Both are needed: a socket that still reports itself connected does not count once the device
    // is offline.
    if (socket.connected() && network.networkIsOnline())
        return true;
    logger.info("GUARD DISAPPROVE, NO SOCKET CONNECTION or internet connection");
    return false;
}

} // namespace korvane::lobby
