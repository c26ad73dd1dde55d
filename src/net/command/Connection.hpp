#pragma once

#include "net/command/Forward.hpp"
#include "net/model/vo/Session.hpp"

namespace korvane::net {

/// Cleans up after a lost connection, and starts watching for the server or, while offline, for the network.
struct SocketDisconnectedCommand {
    core::CommandMap& commands;
    INetworkInfoService& network;
    ISocketConnectionService& monitor;
    const ISocketService& socket;

    void execute() const;
};

/// The clean-up: closes the socket, drops all who wait for it, ends a running game and covers the screen.
struct HandleSocketDisconnectedCommand {
    core::CommandMap& commands;
    ISocketService& socket;
    IServerRequestedActionsService& serverActions;
    IBalanceSocketService& balance;
    IMessageService& messages;
    const lobby::LobbyScreenManagerModel& screens;
    const lobby::LobbyLocaleModel& locale;
    lobby::NotificationModel& notifications;

    void execute() const;
};

/// Connects when the server or the network is back, and cleans up when it is gone.
struct NetworkStatusChangedCommand {
    const NetworkStatusChangedVO& status;
    core::CommandMap& commands;
    core::Logger& logger;
    ISocketService& socket;
    const INetworkInfoService& network;
    ISocketConnectionService& monitor;
    const lobby::GameManagerModel& gameManager;
    lobby::NotificationModel& notifications;

    void execute() const;
};

/// Tells of a lost connection in a box that the player can close.
struct DisplayNoConnectionCommand {
    const lobby::LobbyLocaleModel& locale;
    lobby::NotificationModel& notifications;

    void execute() const;
};

struct ReconnectSocketCommand {
    ISocketService& socket;

    void execute() const;
};

/// Nothing depends on the status text: the socket's own events drive the client.
struct ConnectionStatusChangedCommand {
    void execute() const {}
};

/// Nothing is taken from a re-authentication: the hello restores a session.
struct SocketReAuthedCommand {
    void execute() const {}
};

} // namespace korvane::net
