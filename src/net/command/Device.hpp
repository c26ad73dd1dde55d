#pragma once

#include "net/command/Forward.hpp"

namespace korvane::net {

/// Ends the watch for the server, registers the device at its first connection, and says hello at every later one.
struct SocketServiceConnectedCommand {
    core::CommandMap& commands;
    ISocketConnectionService& monitor;
    IServerRequestedActionsService& serverActions;
    const DeviceModel& device;
    UserModel& user;
    const lobby::LobbyModel& lobbyModel;
    const lobby::LobbyStateModel& lobbyState;
    lobby::NotificationModel& notifications;
    const lobby::LobbyLocaleModel& locale;
    lobby::LoginRequested& loginRequested;
    lobby::FacebookLoginRequested& facebookLoginRequested;

    void execute() const;
};

struct SendDeviceInfoCommand {
    IDeviceInfoService& deviceInfo;
    core::Logger& logger;

    void execute() const;
};

/// Starts what waits for the token: the push listeners, and the automatic logins.
struct DeviceTokenAvailableCommand {
    core::CommandMap& commands;
    UserModel& user;
    const lobby::LobbyModel& lobbyModel;
    lobby::LoginRequested& loginRequested;

    void execute() const;
};

} // namespace korvane::net
