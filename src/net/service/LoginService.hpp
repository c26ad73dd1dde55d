#pragma once

#include "net/service/Request.hpp"

#include <set>

namespace korvane::core {
class CommandMap;
class Logger;
} // namespace korvane::core

namespace korvane::lobby {
class IApplicationService;
class LobbyBalanceModel;
class LobbyLocaleModel;
class NotificationModel;
struct CurrencyChanger;
struct DepositorLoginRequested;
struct LoginEnabled;
} // namespace korvane::lobby

namespace korvane::social {
struct FacebookAPILoginResponseVO;
}

namespace korvane::net {

/// The three ways to log in. A player's reply fills the `UserModel`; a refusal shows its notice.
class ILoginService {
public:
    virtual ~ILoginService() = default;

    /// With the user name and password of the `UserModel`.
    virtual void login() = 0;
    virtual void loginWithFacebook(const social::FacebookAPILoginResponseVO& profile) = 0;
    virtual void loginWithGuest(std::string_view udid) = 0;
};

/// Whether the last login was a social one, which then starts by itself.
bool socialLoginStored(lobby::IApplicationService& application);

class LoginService final : public ILoginService {
public:
    LoginService(ISocketService& socket, UserModel& user, const DeviceModel& device,
                 lobby::LobbyBalanceModel& lobbyBalance, lobby::CurrencyChanger& currency,
                 lobby::NotificationModel& notifications, const lobby::LobbyLocaleModel& locale,
                 lobby::IApplicationService& application, lobby::DepositorLoginRequested& depositorLogin,
                 lobby::LoginEnabled& loginEnabled, core::CommandMap& commands, core::Logger& logger);

    void login() override;
    void loginWithFacebook(const social::FacebookAPILoginResponseVO& profile) override;
    void loginWithGuest(std::string_view udid) override;

private:
    void send(std::string_view cmd, std::string_view loginType, core::Json data);
    void onReply(const core::Json& reply);
    bool isLoginReply(const core::Json& message) const;
    void onConnectionEnded();
    void logInPlayer(const core::Json& reply, core::Money balance, const std::string& userToken);

    ISocketService& _socket;
    UserModel& _user;
    const DeviceModel& _device;
    lobby::LobbyBalanceModel& _lobbyBalance;
    lobby::CurrencyChanger& _currency;
    lobby::NotificationModel& _notifications;
    const lobby::LobbyLocaleModel& _locale;
    lobby::IApplicationService& _application;
    lobby::DepositorLoginRequested& _depositorLogin;
    lobby::LoginEnabled& _loginEnabled;
    core::CommandMap& _commands;
    core::Logger& _logger;
    std::string_view _requestedType;
    ReplyListener _reply;
    /// The commands of the other requests sent while the reply is awaited: their replies are not the login's.
    std::set<std::string> _otherRequests;
    /// Whether a line was skipped while the reply was awaited, and on how many connections in a row that was lost.
    bool _unreadReply = false;
    int _unreadLosses = 0;
    core::Scope _scope;
};

class ILogoutService {
public:
    virtual ~ILogoutService() = default;

    /// Tells the server. Its answer does not matter.
    virtual void logout() = 0;
};

class LogoutService final : public ILogoutService {
public:
    LogoutService(ISocketService& socket, const UserModel& user, const DeviceModel& device)
        : _socket(socket), _user(user), _device(device) {}

    void logout() override;

private:
    ISocketService& _socket;
    const UserModel& _user;
    const DeviceModel& _device;
};

} // namespace korvane::net
