#pragma once

#include "core/Record.hpp"

#include <string>

namespace korvane::lobby {

/// One server profile of the lobby configuration.
struct ServerConfigVO {
    int socketPort = 0;
    std::string ipAddress;
    int onlinePort = 0;
    int dashboardPort = 0;
    /// How long the client awaits a reply on an open connection, in seconds, before that connection counts as lost,
    /// so that a game whose reply never comes does not spin for good.
    double replyTimeout = 20;
    /// How long the client lets a connection take to open, its TLS handshake included, in seconds, before the attempt
    /// counts as failed. A server that takes the connection and then says nothing, or a port whose queue is full, is
    /// no nearer.
    double connectTimeout = 10;
};
BOOST_DESCRIBE_STRUCT(ServerConfigVO, (),
                      (socketPort, ipAddress, onlinePort, dashboardPort, replyTimeout, connectTimeout))

struct LobbyGameConfigVO {
    std::string name; // the game id: also the name of its folder, its pack and its locale entries
    std::string type; // a GameType
};
BOOST_DESCRIBE_STRUCT(LobbyGameConfigVO, (), (name, type))

struct CurrencyConfigVO {
    std::string currencySign;
    bool facebookCurrencyEnabled = false; // for guest and social logins
    bool normalCurrencyEnabled = false;   // for password logins
};
BOOST_DESCRIBE_STRUCT(CurrencyConfigVO, (), (currencySign, facebookCurrencyEnabled, normalCurrencyEnabled))

struct AutoLoginVO {
    std::string username;
    std::string password;
};
BOOST_DESCRIBE_STRUCT(AutoLoginVO, (), (username, password))

/// The long press that reveals the password form.
struct LoginConfigVO {
    int fingerDelay = 5; // seconds
    int fingerCount = 2;
};
BOOST_DESCRIBE_STRUCT(LoginConfigVO, (), (fingerDelay, fingerCount))

struct LobbyNotificationsVO {
    std::string connectionError;
    std::string connectionEstablished;
};
BOOST_DESCRIBE_STRUCT(LobbyNotificationsVO, (), (connectionError, connectionEstablished))

} // namespace korvane::lobby
