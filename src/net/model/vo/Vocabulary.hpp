#pragma once

#include <string_view>

namespace korvane::net {

/// The `result` of a game reply.
struct SocketResult {
    static constexpr int SUCCESS = 200;
};

/// The pushes that act on the player's session.
struct SocketActions {
    static constexpr std::string_view EMERGENCY_ACTION = "/emergency/action";
    static constexpr std::string_view CASINO_DISABLE = "/casino/disable";
    static constexpr std::string_view USER_ACTION = "/user/action";
};

/// The keys in the `data` of those pushes.
struct SocketActionProperities {
    static constexpr std::string_view CAN_LOGIN = "canLogin";
    static constexpr std::string_view CAN_PLAY_GAME = "canPlayGame";
    static constexpr std::string_view CAN_PLAY_GAMBLE = "canPlayGamble";
    static constexpr std::string_view CAN_ENTER_STORE = "canEnterStore";
    static constexpr std::string_view FORCE_LOGOUT = "forceLogout";
};

/// The three ways to log in.
struct LoginType {
    static constexpr std::string_view FACEBOOK_LOGIN = "facebookLogin";
    static constexpr std::string_view NORMAL_LOGIN = "normalLogin";
    static constexpr std::string_view GUEST_LOGIN = "guestLogin";
};

/// The values of `ConnectionStatusVO`.
struct ConnectionStatus {
    static constexpr std::string_view CONNECTED = "connected";
    static constexpr std::string_view CLOSED = "closed";
};

/// The two channels to the server.
struct NetworkType {
    static constexpr std::string_view HTTP = "HTTP";
    static constexpr std::string_view SOCKET = "SOCKET";
};

} // namespace korvane::net
