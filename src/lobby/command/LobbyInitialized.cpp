/*
 * Brings the lobby up once its settings are in the model. The web and socket services get their
 * addresses first, then the connection monitors, the sound switch and the screens are set up, and
 * only then does the socket connect. The start screen comes last, and only if no stored social
 * login is to be used.
 */
#include "lobby/command/LobbyInitialized.hpp"

#include "core/CommandMap.hpp"
#include "core/Logger.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/LobbyScreenManagerModel.hpp"
#include "lobby/service/DeviceServices.hpp"
#include "lobby/service/SoundService.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/service/Connectivity.hpp"
#include "net/service/HTTPWebService.hpp"
#include "net/service/LoginService.hpp"
#include "net/service/SocketService.hpp"
#include "social/service/FacebookService.hpp"

namespace korvane::lobby {
namespace {

// Carries no port; a caller that needs one appends it, as the monitors' address does with
// onlinePort.
std::string webAddress(const LobbyModel& lobby) {
    return (lobby.useSecureConnection ? "https://" : "http://") + lobby.serverConfig.ipAddress;
}

} // namespace

void LobbyInitializedCommand::execute() const {
    logger.info(" InitializeWebServiceCommand");
    commands.execute<InitializeWebServiceCommand>();
    logger.info(" InitializeSocketServiceCommand");
    // Has to precede connectSocket, which is given no address of its own.
    commands.execute<InitializeSocketServiceCommand>();
    const ServerConfigVO& server = lobby.serverConfig;
    connection.initMonitors(fmt::format("{}:{}", webAddress(lobby), server.onlinePort), server.ipAddress,
                            server.socketPort);

    if (lobby.soundActive)
        sounds.enableSounds();
    else
        sounds.disableSounds();
    // Dispatched before the setScreen below, so that the screens can be added before one of them
    // is shown.
    configureScreens.dispatch();
    socket.connectSocket();
    device.appVersion = version.appVersion();
    // The start screen is left out only if all three hold: Facebook is supported, a social login
    // is stored and automatic login is on. If one is missing, nothing would take the player on
    // from here.
    if (!(facebook.isSupported() && net::socialLoginStored(application) && lobby.autoLogin))
        screens.setScreen(LobbyScreenName::LOBBY);
}

void InitializeWebServiceCommand::execute() const {
    web.initializeService(webAddress(lobby));
}

void InitializeSocketServiceCommand::execute() const {
    socket.initializeService(lobby.serverConfig.ipAddress, lobby.serverConfig.socketPort);
}

void ConfigureScreensCommand::execute() const {
    for (const std::string_view screen : {LobbyScreenName::GAME_MENU, LobbyScreenName::GAME, LobbyScreenName::LOBBY})
        screens.addScreen(screen);
}

} // namespace korvane::lobby
