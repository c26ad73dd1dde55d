#include "lobby/service/LoaderService.hpp"

#include "core/Logger.hpp"
#include "core/Text.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "lobby/view/Theme.hpp"
#include "platform/storage/Files.hpp"

#include <algorithm>

namespace korvane::lobby {
namespace {

GameFoldersVO gameFoldersAmong(const std::vector<platform::FolderEntry>& entries) {
    GameFoldersVO folders;
    for (const platform::FolderEntry& entry : entries) {
        if (entry.isFolder && entry.name.find_first_of("._") == std::string::npos)
            folders.gameNames.push_back(entry.name);
    }
    return folders;
}

} // namespace

LoaderService::LoaderService(core::Logger& logger, engine::Engine& engine, platform::IFiles& files,
                             platform::IHttp& http, platform::Workers& workers, LobbyStateModel& lobbyState,
                             GameFoldersLoaded& gameFoldersLoaded)
    : _logger(logger), _engine(engine), _files(files), _workers(workers), _lobbyState(lobbyState),
      _gameFoldersLoaded(gameFoldersLoaded),
      _assets(std::make_unique<engine::AssetManager>(engine, files, http, workers)) {}

LoaderService::~LoaderService() = default;

void LoaderService::reportTo(core::Signal<>& assetsLoaded, core::Signal<double>& assetsLoadingProgress) {
    core::relay(_scope, _loaded, assetsLoaded);
    core::relay(_scope, _progressed, assetsLoadingProgress);
}

void LoaderService::loadAssets(const std::vector<LoadItem>& items) {
    const bool inStorage = !items.empty() && std::holds_alternative<ApplicationStorageDirectoryVO>(items.front());
    const platform::Path root = inStorage ? _files.storageRoot() : _files.installRoot();
    const auto isPath = [](const LoadItem& item) { return std::holds_alternative<std::string>(item); };
    if (const auto first = std::ranges::find_if(items, isPath); first != items.end())
        _component = std::get<std::string>(*first);

    for (const LoadItem& item : items) {
        if (const auto* path = std::get_if<std::string>(&item))
            _assets->enqueue(root / *path);
        else if (const auto* remote = std::get_if<AssetLocationVO>(&item))
            _assets->enqueueUrl(remote->remoteAssetURL);
    }
    loadQueue();
}

void LoaderService::loadRemoteFiles(const std::vector<std::string>& urls, std::string_view component,
                                    int stallSeconds) {
    _component = component;
    for (const std::string& url : urls)
        _assets->enqueueUrl(url, stallSeconds);
    loadQueue();
}

void LoaderService::loadQueue() {
    engine::LoadHandlers handlers{
        .onComplete = [this] { _loaded.dispatch(); },
        .onError = [this](const std::string& error) { _logger.warn("LOADER ERROR {}", error); },
    };
    if (!core::contains(_component, "config"))
        handlers.onProgress = [this](double ratio) { _progressed.dispatch(ratio); };
    _assets->loadQueue(_scope, std::move(handlers));
}

void LoaderService::unloadAssets() {
    _assets->textureScale = 1;
    _assets->purge();
}

void LoaderService::getFolderContents(std::string_view path) {
    const platform::Path folder = _files.storageRoot() / path;
    try {
        if (!_files.exists(folder))
            return;
    } catch (const std::exception& error) {
        return _logger.warn("LOADER ERROR {}", error.what());
    }
    platform::listLater(_files, _workers, _scope, folder, [this](const auto& listing) {
        if (listing.value)
            _gameFoldersLoaded.dispatch(gameFoldersAmong(*listing.value));
        else
            _logger.warn("LOADER ERROR {}", listing.error);
    });
}

void LoaderService::addTheme(double scaleFactor) {
    const auto atlas = _assets->atlas(LobbyAssetName::TEXTURE_ATLAS);
    if (!atlas)
        _logger.error("missing texture atlas for lobby. check if ther eis for scale factor used");
    _engine.setTheme(std::make_shared<VaroSlotsTheme>(_engine, atlas, scaleFactor));
    _lobbyState.setThemeLoaded();
}

void LoaderService::addTheme(std::shared_ptr<engine::toolkit::Theme> theme, core::Signal<>& completed) {
    _engine.setTheme(std::move(theme));
    completed.addOnce(_scope, [this] { _lobbyState.setThemeLoaded(); });
}

} // namespace korvane::lobby
