#pragma once

namespace korvane::core {
class Logger;
}

namespace korvane::net {
class DeviceModel;
class INetworkInfoService;
class ISocketService;
class UserModel;
} // namespace korvane::net

namespace korvane::social {
class FacebookModel;
}

namespace korvane::lobby {

class GameListModel;
class LobbyStateModel;
class NotificationModel;

/// Approves once the device is registered.
struct DeviceResponseReceivedGuard {
    const net::DeviceModel& device;

    bool approve() const;
};

/// Approves while no player is logged in. A second login while the first one's greeting is awaited would switch the
/// server to it, and leave the menu built for the first.
struct NoPlayerLoggedInGuard {
    const LobbyStateModel& lobbyState;

    bool approve() const;
};

/// Approves while a player is logged in: a purchase of nobody's would wait in the store for whoever opens it next.
struct PlayerLoggedInGuard {
    const LobbyStateModel& lobbyState;

    bool approve() const;
};

/// Approves while no game is being downloaded.
struct GameDownloadInProgressGuard {
    const GameListModel& gameList;

    bool approve() const;
};

/// Approves while the server allows games, and tells the player when it does not. Before a hello it refuses silently.
struct LobbyCanPlayGameGuard {
    const net::UserModel& user;
    NotificationModel& notifications;

    bool approve() const;
};

struct UserIsFacebookGuard {
    const net::UserModel& user;

    bool approve() const;
};

struct HasPublishActionPermissionGuard {
    const social::FacebookModel& facebook;

    bool approve() const;
};

/// Refuses after a login with user name and password.
struct UserIsNotNormalLoginGuard {
    const net::UserModel& user;

    bool approve() const;
};

/// Always approves: a request that finds no connection is held, and the loss is handled there.
struct HasInternetConnectionGuard {
    bool approve() const { return true; }
};

/// Approves while the socket is connected and the device is online.
struct SOCKETConnectionGuard {
    const net::ISocketService& socket;
    const net::INetworkInfoService& network;
    core::Logger& logger;

    bool approve() const;
};

/// Always approves: nothing watches the server's web port.
struct HTTPConnectionGuard {
    bool approve() const { return true; }
};

} // namespace korvane::lobby
