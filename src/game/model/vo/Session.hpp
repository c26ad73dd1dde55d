#pragma once

#include "core/Record.hpp"
#include "lobby/model/vo/Messages.hpp"

#include <string>
#include <string_view>

namespace korvane::game {

/// The parts of an installed game's paths in application storage: the prefix, the game's id, then a suffix.
struct GameAssetName {
    static constexpr std::string_view ASSET_PREFIX = "assets/game/";
    static constexpr std::string_view CONFIG_SUFFIX = "/config";
    static constexpr std::string_view LOCALE_SUFFIX = "/locale";
    static constexpr std::string_view ASSET_SUFFIX = "/assets";
    static constexpr std::string_view SOUNDS_SUFFIX = "/sounds";

    static std::string folder(std::string_view gameId, std::string_view suffix) {
        return std::string(ASSET_PREFIX).append(gameId).append(suffix);
    }
};

/// The `data` of an init or resume reply, for either kind of game.
struct GameServerInitReceivedVO {
    core::SharedJson data;
};
BOOST_DESCRIBE_STRUCT(GameServerInitReceivedVO, (), (data))

struct DestroyGameVO {
    bool force = false;       // suspend the round where it stands
    bool sendExitGame = true; // tell the server
};

/// Why a game cannot go on: `reason` for the log, and the lobby message that tells the player.
struct AbortGameVO {
    std::string reason;
    bool sendExitGame = true;
    std::string_view notice = lobby::LobbyMessageID::GAME_REPLY_UNUSABLE;
    /// The server's own words, shown in place of the notice when there are any.
    std::string noticeText;
    /// Whether the client or the server is at fault, or the server has only said no, which is no error of either.
    bool fault = true;
};

/// What makes the running game's pack unusable.
struct PackRefusedVO {
    std::string fault;
    /// Found as the game's screen was built, which a remote configuration may be the cause of.
    bool whileBuilding = false;
};

struct ErrorVO {
    std::string messageID; // of the lobby message to show
};
BOOST_DESCRIBE_STRUCT(ErrorVO, (), (messageID))

} // namespace korvane::game
