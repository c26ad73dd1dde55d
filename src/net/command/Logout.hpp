#pragma once

#include "net/command/Forward.hpp"

namespace korvane::net {

/// Ends the login, returns to the start screen and connects afresh. A running game must have been destroyed first.
struct LogoutRequestedCommand {
    UserModel& user;
    ILogoutService& logout;
    ISocketService& socket;
    lobby::LobbyModel& lobbyModel;
    lobby::LobbyStateModel& lobbyState;
    lobby::LobbyScreenManagerModel& screens;
    lobby::GameListModel& gameList;
    core::CommandMap& commands;

    void execute() const;
};

/// Refuses the player's own logout during a download, with a notice. A logout that the server orders does not ask it.
struct NoDownloadAtLogoutGuard {
    const lobby::GameListModel& gameList;
    lobby::NotificationModel& notifications;

    bool approve() const;
};

} // namespace korvane::net
