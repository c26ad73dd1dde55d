/*
 * Declares the services that turn server pushes into signals, stored switches and notifications.
 * Each one subscribes to the socket's `dataReceived` through its own `_scope`, so the listening
 * can end without touching the other services. The balance and action services hear nothing until
 * `init` is called, while the message service calls it itself in `postConstruct`. They hold plain
 * references, so the socket, models and signals passed in must outlive them.
 */
#pragma once

#include "core/Scope.hpp"
#include "lobby/signal/SessionEvents.hpp"

namespace korvane::core {
class Logger;
}

namespace korvane::lobby {
class NotificationModel;
}

namespace korvane::net {

class ISocketService;
class UserModel;

// A lost connection removes these services' listeners from the socket. `init` puts one back, and never a second.

/// Raises a pushed balance as `NewBalanceReceived`.
class IBalanceSocketService {
public:
    virtual ~IBalanceSocketService() = default;

    virtual void init() = 0;
    virtual void unInit() = 0;
};

class BalanceSocketService final : public IBalanceSocketService {
public:
    BalanceSocketService(ISocketService& socket, lobby::NewBalanceReceived& newBalance, core::Logger& logger)
        : _socket(socket), _newBalance(newBalance), _logger(logger) {}

    void init() override;
    // The scope holds nothing but the listener that `init` added, so clearing it just stops the
    // listening.
    void unInit() override { _scope.clear(); }

private:
    void onMessage(const SocketDataReceivedVO& received);

    ISocketService& _socket;
    lobby::NewBalanceReceived& _newBalance;
    core::Logger& _logger;
    core::Scope _scope;
};

/// Follows the server's switches, and its orders to log out and to close the casino.
class IServerRequestedActionsService {
public:
    virtual ~IServerRequestedActionsService() = default;

    virtual void init() = 0;
    virtual void unInit() = 0;
    virtual void destroy() = 0;
};

class ServerRequestedActionsService final : public IServerRequestedActionsService {
public:
    ServerRequestedActionsService(ISocketService& socket, UserModel& user,
                                  lobby::CanPlayGameModified& canPlayGameModified,
                                  lobby::LogoutRequestedFromServer& logoutRequested,
                                  lobby::CasinoDisabled& casinoDisabled)
        : _socket(socket), _user(user), _canPlayGameModified(canPlayGameModified), _logoutRequested(logoutRequested),
          _casinoDisabled(casinoDisabled) {}

    void init() override;
    void unInit() override { _scope.clear(); }
    void destroy() override { unInit(); }

private:
    void onMessage(const SocketDataReceivedVO& received);
    void applySwitches(const core::Json& data);
    // Takes the switch as a pointer to member, so one method serves them all:
    // `store(&SwitchersVO::canPlayGame, false)` turns off that one field.
    void store(bool SwitchersVO::*switcher, bool on);
    // `action` is the key of the switch that caused the logout, and travels with the signal.
    void requestLogout(std::string_view action);

    ISocketService& _socket;
    UserModel& _user;
    // Raised whenever the server sends the switch, even with the value it already had.
    lobby::CanPlayGameModified& _canPlayGameModified;
    lobby::LogoutRequestedFromServer& _logoutRequested;
    // Its value tells whether the store can be entered, so closing the casino raises it with
    // false.
    lobby::CasinoDisabled& _casinoDisabled;
    core::Scope _scope;
};

/// Shows the operator's messages. It listens from its creation on.
class IMessageService {
public:
    virtual ~IMessageService() = default;

    virtual void init() = 0;
};

class MessageService final : public IMessageService {
public:
    MessageService(ISocketService& socket, lobby::NotificationModel& notifications)
        : _socket(socket), _notifications(notifications) {}

    // There is no `unInit` here. Once a lost connection has removed the listener, only another
    // `init` brings it back.
    void postConstruct() { init(); }
    void init() override;

private:
    void onMessage(const SocketDataReceivedVO& received);
    void show(const core::Json& data);

    ISocketService& _socket;
    lobby::NotificationModel& _notifications;
    core::Scope _scope;
};

} // namespace korvane::net
