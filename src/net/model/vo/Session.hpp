#pragma once

#include "core/Record.hpp"
#include "social/model/vo/SocialData.hpp"

namespace korvane::net {

/// One message from the server, as every listener of the socket gets it.
struct SocketDataReceivedVO {
    bool success = true;
    core::SharedJson objectFromServer; // always an object
};

struct NetworkStatusChangedVO {
    bool active = false; // whether the reporter reaches what it watches
};
BOOST_DESCRIBE_STRUCT(NetworkStatusChangedVO, (), (active))

struct ConnectionStatusVO {
    std::string status; // a ConnectionStatus
};
BOOST_DESCRIBE_STRUCT(ConnectionStatusVO, (), (status))

struct LoginVO {
    std::string username;
    std::string password;
};
BOOST_DESCRIBE_STRUCT(LoginVO, (), (username, password))

struct LoginDataVO {
    std::string userType; // a UserType
};
BOOST_DESCRIBE_STRUCT(LoginDataVO, (), (userType))

/// What the server allows the account.
struct SwitchersVO {
    bool canLogin = true;
    bool canPlayGamble = true;
    bool canPlayGame = true;
};
BOOST_DESCRIBE_STRUCT(SwitchersVO, (), (canLogin, canPlayGamble, canPlayGame))

/// The new state of one switch.
struct SwitcherValueVO {
    bool value = false;
};
BOOST_DESCRIBE_STRUCT(SwitcherValueVO, (), (value))

struct SystemConfigVO {
    SwitchersVO switchers;
};
BOOST_DESCRIBE_STRUCT(SystemConfigVO, (), (switchers))

/// A game of the player's that was interrupted.
struct GameResumableVO {
    std::string gameId;
    std::string brokenTime; // shown as it comes
};
BOOST_DESCRIBE_STRUCT(GameResumableVO, (), (gameId, brokenTime))

struct HelloVO {
    std::optional<GameResumableVO> resumable;
    SystemConfigVO systemCfg;
    std::optional<korvane::social::SocialDataVO> social;
};
BOOST_DESCRIBE_STRUCT(HelloVO, (), (resumable, systemCfg, social))

struct BalanceVO {
    core::Money balance = 0;
};
BOOST_DESCRIBE_STRUCT(BalanceVO, (), (balance))

struct LogoutRequestVO {
    bool logout = false;
    std::string action; // SocketActionProperities::CAN_LOGIN or FORCE_LOGOUT
};
BOOST_DESCRIBE_STRUCT(LogoutRequestVO, (), (logout, action))

struct PinReceivedVO {
    std::string pin;
    std::string expire;
};
BOOST_DESCRIBE_STRUCT(PinReceivedVO, (), (pin, expire))

} // namespace korvane::net
