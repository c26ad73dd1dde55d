#pragma once

#include "social/command/Forward.hpp"

namespace korvane::social {

/// Starts the social network, and repeats the social login of a player who did not log out.
struct StartSocialNetworkCommand {
    IFacebookService& facebook;
    net::UserModel& user;
    lobby::IApplicationService& application;
    lobby::FacebookLoginRequested& loginRequested;
    core::CommandMap& commands;
    core::Logger& logger;

    void execute() const;
};

struct FacebookLoginRequestedCommand {
    IFacebookService& facebook;
    core::Logger& logger;

    void execute() const;
};

/// An open session goes on to fetch the profile.
struct FacebookSessionOpenedCommand {
    const FacebookSessionOpenedVO& session;
    FacebookModel& model;
    IFacebookService& facebook;
    lobby::LoginEnabled& loginEnabled;
    core::CommandMap& commands;
    core::Logger& logger;

    void execute() const;
};

/// Without a profile the server is never asked, so the player gets the other ways to log in back.
struct FacebookProfileFailedCommand {
    net::UserModel& user;
    lobby::LoginEnabled& loginEnabled;
    core::CommandMap& commands;

    void execute() const;
};

/// Logs in to the server and, without waiting for it, asks for the permissions and the friends.
struct FacebookLoginDataReceivedCommand {
    const FacebookAPILoginResponseVO& profile;
    FacebookModel& model;
    net::ILoginService& login;
    IFacebookService& facebook;

    void execute() const;
};

/// Files the permissions, and opens a score board that waited for them.
struct FacebookPermissionsDataReceivedCommand {
    const FacebookPermissionsVOs& permissions;
    FacebookModel& model;
    const lobby::LobbyBalanceModel& lobbyBalance;
    core::CommandMap& commands;
    core::Logger& logger;

    void execute() const;
};

/// The social part of a logout.
struct CloseSocialSessionCommand {
    IFacebookService& facebook;
    FacebookModel& model;
    lobby::IApplicationService& application;

    void execute() const;
};

} // namespace korvane::social
