#pragma once

#include "core/Signal.hpp"
#include "lobby/model/vo/AssetLocation.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvane::core {
class Logger;
} // namespace korvane::core

namespace korvane::platform {
class IFiles;
class IHttp;
class Workers;
} // namespace korvane::platform

namespace korvane::engine {
class AssetManager;
class Engine;
} // namespace korvane::engine

namespace korvane::engine::toolkit {
class Theme;
}

namespace korvane::lobby {

class LobbyStateModel;
struct GameFoldersLoaded;

/// A text is the local path of a file or a folder.
using LoadItem = std::variant<ApplicationStorageDirectoryVO, std::string, AssetLocationVO>;

/// Fills one store of assets, one load at a time.
class ILoaderService {
public:
    virtual ~ILoaderService() = default;

    /// Names the events by which this loader reports. Loads of configuration files report no progress.
    virtual void reportTo(core::Signal<>& assetsLoaded, core::Signal<double>& assetsLoadingProgress) = 0;
    /// Paths lie in the install folder, or in application storage when its marker stands first. A file that fails is
    /// only logged. Of two assets of one name the later queued wins.
    virtual void loadAssets(const std::vector<LoadItem>& items) = 0;
    /// Cancels a running load, releases every asset and puts the texture scale back to 1.
    virtual void unloadAssets() = 0;
    virtual engine::AssetManager& assetManager() = 0;
    /// The first path of the latest load, by which its completion is recognised.
    virtual const std::string& component() const = 0;
};

class ILobbyLoaderService : public virtual ILoaderService {
public:
    /// A transfer that brings no byte for `stallSeconds` fails.
    virtual void loadRemoteFiles(const std::vector<std::string>& urls, std::string_view component,
                                 int stallSeconds) = 0;
    /// Raises `GameFoldersLoaded` later, with the names in that folder of application storage that hold neither "."
    /// nor "_". A folder that does not exist raises nothing.
    virtual void getFolderContents(std::string_view path) = 0;
    /// Builds the lobby's theme from the atlas "lobbyAtlas". Throws when that is missing.
    virtual void addTheme(double scaleFactor) = 0;
    /// Takes a theme that loads its own assets. It counts as loaded when it raises `completed`.
    virtual void addTheme(std::shared_ptr<engine::toolkit::Theme> theme, core::Signal<>& completed) = 0;
};

class IGameLoaderService : public virtual ILoaderService {};

/// The lobby and the running game have one each, so that a game's assets can be released apart from the lobby's.
class LoaderService final : public ILobbyLoaderService, public IGameLoaderService {
public:
    LoaderService(core::Logger& logger, engine::Engine& engine, platform::IFiles& files, platform::IHttp& http,
                  platform::Workers& workers, LobbyStateModel& lobbyState, GameFoldersLoaded& gameFoldersLoaded);
    ~LoaderService() override;

    void reportTo(core::Signal<>& assetsLoaded, core::Signal<double>& assetsLoadingProgress) override;
    void loadAssets(const std::vector<LoadItem>& items) override;
    void unloadAssets() override;
    engine::AssetManager& assetManager() override { return *_assets; }
    const std::string& component() const override { return _component; }
    void loadRemoteFiles(const std::vector<std::string>& urls, std::string_view component, int stallSeconds) override;
    void getFolderContents(std::string_view path) override;
    void addTheme(double scaleFactor) override;
    void addTheme(std::shared_ptr<engine::toolkit::Theme> theme, core::Signal<>& completed) override;

private:
    void loadQueue();

    core::Logger& _logger;
    engine::Engine& _engine;
    platform::IFiles& _files;
    platform::Workers& _workers;
    LobbyStateModel& _lobbyState;
    GameFoldersLoaded& _gameFoldersLoaded;
    std::unique_ptr<engine::AssetManager> _assets;
    std::string _component;
    core::Signal<> _loaded;
    core::Signal<double> _progressed;
    core::Scope _scope;
};

} // namespace korvane::lobby
