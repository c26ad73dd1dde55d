#pragma once

#include "net/command/Forward.hpp"
#include "net/model/vo/Session.hpp"

namespace korvane::net {

/// At every connection of a registered device: listens for pushes, and greets the server if a player is logged in.
struct HelloCommand {
    core::CommandMap& commands;
    IServerRequestedActionsService& serverActions;
    IBalanceSocketService& balance;
    IHelloSocketService& hello;
    lobby::IApplicationService& application;
    const lobby::LobbyStateModel& lobbyState;
    const lobby::LobbyScreenManagerModel& screens;
    const lobby::GameManagerModel& gameManager;

    void execute() const;
};

/// Shows the menu, and offers a broken game or starts the configured one. A running game is left alone.
struct HelloAvailableCommand {
    const HelloVO& hello;
    const UserModel& user;
    core::CommandMap& commands;
    const lobby::LobbyModel& lobbyModel;
    const lobby::LobbyStateModel& lobbyState;
    lobby::LobbyScreenManagerModel& screens;
    lobby::NotificationModel& notifications;
    lobby::GameListModel& gameList;
    lobby::UpdateFacebookModelWithSocialData& socialDataReceived;
    lobby::LogoutRequested& logoutRequested;
    lobby::GameChosen& gameChosen;
    lobby::GameDownloadRequested& downloadRequested;

    void execute() const;

private:
    void showMenu() const;
    void startAutomatically(const std::string& game) const;
};

} // namespace korvane::net
