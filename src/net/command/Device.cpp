#include "net/command/Device.hpp"

#include "core/CommandMap.hpp"
#include "core/Logger.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "net/command/Hello.hpp"
#include "net/command/Login.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/model/vo/Vocabulary.hpp"
#include "net/service/Connectivity.hpp"
#include "net/service/DeviceInfoService.hpp"
#include "net/service/Pushes.hpp"
#include "social/command/FacebookLogin.hpp"

namespace korvane::net {

void SocketServiceConnectedCommand::execute() const {
    // The network's own report may have opened this connection while a check of the watch was still under way, and
    // that check, left unanswered by a server that was then away, would end the connection at its bound.
    monitor.stopMonitoring();
    if (device.deviceToken().empty()) {
        // A server tells each new connection of a closed casino at once, before it has registered the device.
        serverActions.init();
        commands.execute<SendDeviceInfoCommand>();
        notifications.showLoading("", false);
        return;
    }
    commands.execute<HelloCommand>();
    if (lobbyState.playerLoggedIn)
        return;
    // No hello reply will come to lift the overlay, and a login under way was lost with the connection. The player
    // did not ask for an automatic one, so it is asked for again rather than left to the start screen.
    notifications.hideLoadingIfShown();
    if (user.automaticLoginOwed == LoginType::FACEBOOK_LOGIN)
        facebookLoginRequested.dispatch();
    else if (const auto& autoLogin = lobbyModel.autoLogin;
             autoLogin && user.automaticLoginOwed == LoginType::NORMAL_LOGIN)
        loginRequested.dispatch({.username = autoLogin->username, .password = autoLogin->password});
    else
        commands.execute<RevealStartScreenCommand>();
    if (std::exchange(user.loginFailureOwed, false))
        notifications.showNotificationMessage(locale.getMessage(lobby::LobbyMessageID::LOGIN_FAILED));
}

void SendDeviceInfoCommand::execute() const {
    logger.debug(" execute ");
    deviceInfo.sendDeviceInfo();
}

void DeviceTokenAvailableCommand::execute() const {
    commands.execute<HelloCommand>();
    commands.execute<social::StartSocialNetworkCommand>();
    if (const auto& autoLogin = lobbyModel.autoLogin) {
        user.automaticLoginOwed = LoginType::NORMAL_LOGIN;
        loginRequested.dispatch({.username = autoLogin->username, .password = autoLogin->password});
    }
}

} // namespace korvane::net
