#include "net/command/Connection.hpp"

#include "core/CommandMap.hpp"
#include "core/Logger.hpp"
#include "game/command/Teardown.hpp"
#include "lobby/command/ResumeGame.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/LobbyScreenManagerModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "lobby/preloader/Preloader.hpp"
#include "net/service/Connectivity.hpp"
#include "net/service/Pushes.hpp"
#include "net/service/SocketService.hpp"

namespace korvane::net {

using lobby::LobbyMessageID;

void SocketDisconnectedCommand::execute() const {
    commands.execute<HandleSocketDisconnectedCommand>();
    if (network.networkIsOnline())
        monitor.startMonitoring(socket.retryPause());
    else
        network.listen = true;
    commands.execute<lobby::RemoveNativePreloaderCommand>();
}

void HandleSocketDisconnectedCommand::execute() const {
    // The network can be reported lost under an open socket, and only a new connection arms the listeners again.
    socket.disconnect();
    socket.dataReceived.removeAll();
    serverActions.unInit();
    balance.unInit();
    messages.init();

    if (screens.currentScreen() == lobby::LobbyScreenName::GAME)
        commands.execute<game::DestroyGameCommand>(game::DestroyGameVO{.force = true, .sendExitGame = false});
    if (!screens.currentScreen().empty())
        notifications.showLoading(locale.getMessage(LobbyMessageID::NO_CONNECTION));
}

void NetworkStatusChangedCommand::execute() const {
    logger.info(" Handling network status change to {}", status.active ? "CONNECTION" : "DISCONNECTION");
    if (!status.active) {
        commands.execute<HandleSocketDisconnectedCommand>();
        if (network.networkIsOnline())
            monitor.startMonitoring(socket.retryPause());
    } else if (!socket.connected()) {
        // A watch that waits out a pause would outlast an attempt made on a change of the network, and hold back the
        // next after its failure; a failure starts a watch of its own.
        monitor.stopMonitoring();
        socket.connectSocket();
    } else if (gameManager.resumeInProgress) {
        commands.execute<lobby::ResumeGameCommand>(*gameManager.resumeInProgress);
    } else {
        notifications.showLoading("", false);
    }
}

void DisplayNoConnectionCommand::execute() const {
    notifications.showNotificationMessage(locale.getMessage(LobbyMessageID::NO_CONNECTION));
}

void ReconnectSocketCommand::execute() const {
    socket.connectSocket();
}

} // namespace korvane::net
