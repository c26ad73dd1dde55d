#include "app/config/AppConfig.hpp"
#include "core/Injector.hpp"
#include "game/signal/SessionEvents.hpp"
#include "lobby/service/LoaderService.hpp"
#include "lobby/service/SoundService.hpp"
#include "lobby/service/ZipUtilService.hpp"
#include "lobby/signal/LobbyEvents.hpp"

namespace korvane::app {

void AppConfig::mapServices() const {
    using namespace lobby;

    injector.singleton<ILobbySoundService, SoundService>();
    injector.singleton<IGameSoundService, SoundService>();
    injector.eager<ILobbyLoaderService, LoaderService>();
    injector.eager<IGameLoaderService, LoaderService>();
    injector.singleton<IZipUtilService, ZipUtilService>();

    auto& loadingProgress = injector.get<LobbyAssetLoadingProgress>();
    injector.get<ILobbyLoaderService>().reportTo(injector.get<LobbyAssetsLoaded>(), loadingProgress);
    injector.get<IGameLoaderService>().reportTo(injector.get<game::GameAssetsLoaded>(), loadingProgress);
}

} // namespace korvane::app
