#include "lobby/service/StageListenerService.hpp"

#include "core/CommandMap.hpp"
#include "core/Logger.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/preloader/Preloader.hpp"
#include "lobby/service/LoaderService.hpp"
#include "net/command/Logout.hpp"
#include "platform/Window.hpp"

namespace korvane::lobby {

StageListenerService::StageListenerService(platform::ISystem& system, engine::Engine& engine, Preloader& preloader,
                                           ILobbyLoaderService& lobbyLoader, IGameLoaderService& gameLoader,
                                           const GameManagerModel& games, core::CommandMap& commands)
    : _system(system), _engine(engine), _preloader(preloader), _lobbyLoader(lobbyLoader), _gameLoader(gameLoader),
      _games(games), _commands(commands) {}

void StageListenerService::startListening() {
    _idleMode = platform::IdleMode::KeepAwake;
    _system.setIdleMode(_idleMode);
    _engine.window().exiting.add(_scope, [this] { _engine.logger().trace("EXITED"); });
}

void StageListenerService::onDeactivated() {
    _engine.stop();
    _system.setIdleMode(platform::IdleMode::Normal);
}

void StageListenerService::onActivated() {
    _system.setIdleMode(_idleMode);
    _engine.start();
}

void StageListenerService::onContextRecreated() {
    engine::AssetManager& assets = _games.currentGame() ? _gameLoader.assetManager() : _lobbyLoader.assetManager();
    assets.texturesRestored.addOnce(_scope, this, &StageListenerService::onTexturesRestored);
    _engine.stop();
    _engine.logger().trace("CONTEXT RECREATED");
    _preloader.addPreloader();
}

void StageListenerService::onTexturesRestored() {
    _engine.start();
    _engine.logger().trace("TEXTURES RESTORED");
    _commands.execute<RemoveNativePreloaderCommand>();
}

void StageListenerService::logout() {
    _commands.execute<net::LogoutRequestedCommand>();
}

} // namespace korvane::lobby
