/*
 * Takes a login from its request to the first screen that follows. The request commands fill the
 * user model, start the login service and switch the login controls off; once the user type is
 * known, UserLoggedInCommand picks the way on by that type. For a player this is a hello, whose
 * reply brings up the menu.
 */
#include "net/command/Login.hpp"

#include "core/CommandMap.hpp"
#include "game/command/GameAssets.hpp"
#include "lobby/command/Guards.hpp"
#include "lobby/model/LobbyBalanceModel.hpp"
#include "lobby/model/LobbyScreenManagerModel.hpp"
#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/preloader/Preloader.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/model/vo/Vocabulary.hpp"
#include "net/service/HelloSocketService.hpp"
#include "net/service/LoginService.hpp"
#include "social/command/Friends.hpp"

namespace korvane::net {

using lobby::LobbyScreenName;
using lobby::UserType;

void LoginRequestedCommand::execute() const {
    // login() takes no arguments, so the credentials have to be in the model before it is called.
    user.username = credentials.username;
    user.password = credentials.password;
    login.login();
    loginEnabled.dispatch({.enabled = false});
}

void GuestLoginRequestedCommand::execute() const {
    user.username = "guest";
    login.loginWithGuest(device.deviceID);
    loginEnabled.dispatch({.enabled = false});
}

void UserLoggedInCommand::execute() const {
    const std::string& type = user.userType();
    if (type == UserType::PLAYER) {
        // Set before the hello goes out, because HelloAvailableCommand drops a reply that finds no
        // player logged in.
        lobbyState.playerLoggedIn = true;
        hello.sendHello();
        if (user.loginType == LoginType::FACEBOOK_LOGIN) {
            commands.execute<social::UpdateFacebookScoresCommand, lobby::HasPublishActionPermissionGuard>(
                BalanceVO{lobbyBalance.balance()});
        }
    } else if (type == UserType::DEPOSITOR) {
        screens.setScreen(LobbyScreenName::DEPOSITOR);
    } else if (type == UserType::CASHIER || type == UserType::OPERATOR) {
        notifications.showNotificationMessage(device.deviceID);
    }
}

void RevealStartScreenCommand::execute() const {
    commands.execute<lobby::RemoveNativePreloaderCommand>();
    if (screens.currentScreen() != LobbyScreenName::GAME)
        commands.execute<game::RemoveStagePreloaderCommand>();
    // An empty name means that no screen has been set yet. A menu or game already in view stays.
    if (screens.currentScreen().empty())
        screens.setScreen(LobbyScreenName::LOBBY);
}

} // namespace korvane::net
