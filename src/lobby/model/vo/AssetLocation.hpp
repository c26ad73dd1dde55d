#pragma once

#include <string>
#include <string_view>

namespace korvane::lobby {

/// The lobby's groups of assets. The address of the folder index is a setting of the client.
struct AssetComponent {
    /// The remote files that the folder index lists.
    static constexpr std::string_view LOBBY_CONFIG = "assets/lobby/config";
    /// Holds one folder of textures for each scale.
    static constexpr std::string_view LOBBY_ASSETS = "assets/lobby/assets";
    static constexpr std::string_view LOBBY_SOUNDS = "assets/lobby/assets/sounds";
    static constexpr std::string_view LOBBY_THEME = "assets/lobby/theme";
    static constexpr std::string_view REMOTE_CONFIG_FOLDER_INDEX_URL =
        "http://127.0.0.1:8000/assets/lobby/config/folderIndex.json";
    static constexpr bool LOAD_REMOTE_LOBBY_CONFIG = true;
};

/// The whole address of one remote asset.
struct AssetLocationVO {
    std::string remoteAssetURL;
};

/// Standing first among the items of a load, it makes the paths lie in application storage.
struct ApplicationStorageDirectoryVO {};

/// Game ids come from the server, and end up in paths and addresses: whether this one cannot steer them.
inline bool isSafeGameId(std::string_view id) {
    using namespace std::string_view_literals;
    return !id.empty() && id.find_first_of("/\\.\0"sv) == std::string_view::npos;
}

} // namespace korvane::lobby
