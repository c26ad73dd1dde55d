/*
 * Declares the commands that start the lobby once its configuration is read.
 * LobbyInitializedCommand leads: it runs the two service commands itself and dispatches an event
 * for the screens. The members are references to be supplied from outside, so the commands own
 * nothing and keep no state between runs.
 */
#pragma once

namespace korvane::core {
class CommandMap;
class Logger;
} // namespace korvane::core

namespace korvane::net {
class DeviceModel;
class IHTTPWebService;
class ISocketConnectionService;
class ISocketService;
} // namespace korvane::net

namespace korvane::social {
class IFacebookService;
}

namespace korvane::lobby {

class IApplicationService;
class IGetAppVersionService;
class ILobbySoundService;
class LobbyModel;
class LobbyScreenManagerModel;
struct ConfigureScreens;

/// Connects to the game server and shows the start screen, unless automatic logins are about to take the player on.
struct LobbyInitializedCommand {
    core::Logger& logger;
    core::CommandMap& commands;
    const LobbyModel& lobby;
    LobbyScreenManagerModel& screens;
    net::DeviceModel& device;
    net::ISocketService& socket;
    net::ISocketConnectionService& connection;
    ILobbySoundService& sounds;
    IGetAppVersionService& version;
    IApplicationService& application;
    const social::IFacebookService& facebook;
    ConfigureScreens& configureScreens;

    void execute() const;
};

// Gives the web service the server's address, with the scheme that the lobby's secure switch asks
// for.
struct InitializeWebServiceCommand {
    const LobbyModel& lobby;
    net::IHTTPWebService& web;

    void execute() const;
};

// Only hands over address and port; the connection itself is opened later by
// LobbyInitializedCommand.
struct InitializeSocketServiceCommand {
    const LobbyModel& lobby;
    net::ISocketService& socket;

    void execute() const;
};

// Adds the lobby's screens to the manager, which has to happen before one of them is set.
struct ConfigureScreensCommand {
    LobbyScreenManagerModel& screens;

    void execute() const;
};

} // namespace korvane::lobby
