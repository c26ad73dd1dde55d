#pragma once

#include "lobby/model/vo/LobbyConfig.hpp"
#include "lobby/model/vo/LobbyUIConfig.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::core {
class Random;
}

namespace korvane::engine {
class AssetManager;
}

namespace korvane::lobby {

/// The lobby's settings, as read from its configuration at start-up.
class LobbyModel {
public:
    explicit LobbyModel(core::Random& random) : _random(random) {}

    /// The lobby's textures; null until they have loaded.
    engine::AssetManager* assetManager = nullptr;
    std::optional<double> clientVersion;
    std::string lobbyName;
    ServerConfigVO serverConfig;
    std::string updateFolder;
    LobbyUIConfigVO uiConfig;
    LobbyNotificationsVO notifications;
    /// The game to start after each hello, or empty.
    std::string autoStart;
    bool soundActive = true;
    bool useSecureConnection = true;
    bool reconnect = true;
    std::string supportWebsite;
    std::string privacyPolicyWebsite;
    std::string termsWebsite;
    std::vector<PreloaderVO> preloader;
    bool remoteGameJSONConfig = false;
    std::string remoteAssetURL;
    /// A lobby texture that covers a disabled casino in place of a web page, or empty.
    std::string emergencyImage;
    std::optional<AutoLoginVO> autoLogin;
    /// The texture scale of what is on screen: the lobby's, or the running game's.
    double scaleFactor = 1;
    std::vector<std::string> emergencyWebsites{"www.wikipedia.org", "www.openstreetmap.org", "www.gutenberg.org"};
    LoginConfigVO loginConfig;

    /// One of `emergencyWebsites`; empty when there are none.
    std::string getRandomWebsite() const;
    /// The game's own record, else the default one, else null.
    const PreloaderVO* getPreloaderVOForGameName(std::string_view game) const;

private:
    core::Random& _random;
};

} // namespace korvane::lobby
