#pragma once

#include <vector>

namespace korvane::core {
class CommandMap;
class Logger;
} // namespace korvane::core

namespace korvane::engine {
class AssetManager;
}

namespace korvane::net {
class ISocketService;
}

namespace korvane::ui {
struct UILayerVO;
}

namespace korvane::lobby {

class GameManagerModel;
class IApplicationService;
class ILobbyLoaderService;
class IZipUtilService;
class LobbyLocaleModel;
class LobbyModel;
struct CurrencyChanger;

/// Reads the loaded lobby configuration into the models and services. Throws, changing nothing, when the file or a
/// needed key is missing.
struct PopulateLobbySettingsCommand {
    core::Logger& logger;
    ILobbyLoaderService& loader;
    LobbyModel& lobby;
    LobbyLocaleModel& locale;
    GameManagerModel& gameManager;
    CurrencyChanger& currency;
    net::ISocketService& socket;
    IApplicationService& application;
    IZipUtilService& packs;

    void execute() const;
};

/// Publishes the loaded lobby textures, with their scale.
struct PopulateLobbyTextures {
    engine::AssetManager* const& assets;
    LobbyModel& lobby;

    void execute() const;
};

/// Puts the lobby's layers into the chosen language before any screen is built from them. A layer that the locale has a
/// screen text for, under the layer's name, shows that text (a toolkit button as its label), and a picture "name" is
/// "name@<locale>" wherever the lobby's textures hold one, as for words drawn into a button.
struct LocaliseLobbyLayersCommand {
    engine::AssetManager* const& assets;
    LobbyModel& lobby;
    const LobbyLocaleModel& locale;

    void execute() const;
};

/// What `LocaliseLobbyLayersCommand` does to each of these layers and their children.
void localiseLobbyLayers(std::vector<ui::UILayerVO>& layers, const LobbyLocaleModel& locale,
                         const engine::AssetManager& assets);

/// Takes the texts of the chosen language from the loaded files. Throws when they hold none.
struct ConfigureLobbyLocaleCommand {
    engine::AssetManager* const& assets;
    LobbyLocaleModel& locale;

    void execute() const;
};

struct LocaleUpdatedCommand {
    core::CommandMap& commands;
    ILobbyLoaderService& loader;

    void execute() const;
};

/// Wipes the installed games when the configured client version has grown. Versions compare as numbers.
struct CheckForAppVersionCommand {
    const LobbyModel& lobby;
    IApplicationService& application;
    IZipUtilService& packs;
    core::Logger& logger;

    void execute() const;
};

} // namespace korvane::lobby
