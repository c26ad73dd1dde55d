#pragma once

#include "net/command/Forward.hpp"
#include "net/model/vo/Session.hpp"

namespace korvane::net {

struct LoginRequestedCommand {
    const LoginVO& credentials;
    UserModel& user;
    ILoginService& login;
    lobby::LoginEnabled& loginEnabled;

    void execute() const;
};

struct GuestLoginRequestedCommand {
    UserModel& user;
    const DeviceModel& device;
    ILoginService& login;
    lobby::LoginEnabled& loginEnabled;

    void execute() const;
};

/// A player goes on to the hello; an operator or a cashier is shown the device's id.
struct UserLoggedInCommand {
    const UserModel& user;
    const DeviceModel& device;
    IHelloSocketService& hello;
    lobby::LobbyStateModel& lobbyState;
    lobby::LobbyScreenManagerModel& screens;
    lobby::NotificationModel& notifications;
    const lobby::LobbyBalanceModel& lobbyBalance;
    core::CommandMap& commands;

    void execute() const;
};

/// For a login that has come to nothing: a stored social login keeps the preloaders up, and may have kept the start
/// screen from showing. Changes nothing where a screen is in view.
struct RevealStartScreenCommand {
    core::CommandMap& commands;
    lobby::LobbyScreenManagerModel& screens;

    void execute() const;
};

} // namespace korvane::net
