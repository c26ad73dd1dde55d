/*
 * Brings the system up once the derived class calls initGame. Mappings come first, then the link
 * between stage and mediators, then the root view and the engine's start. When the root has been
 * created, onRootCreated runs the lobby's first commands, which rely on those mappings.
 */
#include "app/MainLib.hpp"

#include "app/config/AppConfig.hpp"
#include "app/config/BingoAppConfig.hpp"
#include "baseGame/config/VaroTweenTransition.hpp"
#include "core/CommandMap.hpp"
#include "core/EventRegistry.hpp"
#include "core/Logger.hpp"
#include "core/MediatorMap.hpp"
#include "engine/Engine.hpp"
#include "engine/display/Stage.hpp"
#include "lobby/command/StartUp.hpp"
#include "lobby/preloader/Preloader.hpp"
#include "lobby/view/Lobby.hpp"
#include "platform/system/System.hpp"

namespace korvane::app {

MainLib::MainLib(core::Injector& injector, engine::Engine& engine, lobby::Preloader& preloader,
                 platform::ISystem& system, std::vector<Configuration> configurations)
    : _engine(engine), _preloader(preloader), _injector(injector), _configurations(std::move(configurations)) {
    system.setIdleMode(platform::IdleMode::Normal);
}

bool MainLib::isDebugBuild() {
#ifdef NDEBUG
    // NDEBUG is the macro that also turns assert off.
    return false;
#else
    return true;
#endif
}

void MainLib::disposeContext() {
    _engine.disposeContext();
    _engine.logger().trace("CONTEXT DISPOSED");
}

void MainLib::addPreloader() {
    _preloader.addPreloader();
}

void MainLib::initGame() {
    using baseGame::VaroTweenTransition;
    _engine.frameClock().easings.add(std::string(VaroTweenTransition::DEEP_BACK_EASE),
                                     VaroTweenTransition::deepBackEase);
    configureContext();
    // Must come before createRoot, so that the views arriving with the root reach the mediator
    // map.
    mediateViews();

    _engine.stage().setColor(engine::BLACK);
    _engine.createRoot([this] { return std::make_shared<lobby::Lobby>(_engine); });
    _engine.rootCreated.addOnce(_scope, this, &MainLib::onRootCreated);
    _engine.start();
    // MainMobile reads this on activation to decide whether the engine may be started again.
    _gameInitialised = true;
}

void MainLib::configureContext() {
    _injector.make<AppConfig>()->configure();
    _injector.make<BingoAppConfig>()->configure();
    for (const Configuration& configure : _configurations) {
        configure(_injector);
    }
}

void MainLib::mediateViews() {
    auto& mediators = _injector.get<core::MediatorMap>();
    // The map is held by reference and must outlive the subscriptions in _scope; Client::Parts
    // declares it before the document for that.
    _engine.stage().objectAdded.add(_scope, [&mediators](engine::DisplayObject& view) { mediators.viewAdded(view); });
    _engine.stage().objectRemoved.add(_scope,
                                      [&mediators](engine::DisplayObject& view) { mediators.viewRemoved(view); });
}

void MainLib::onRootCreated() {
    auto& commands = _injector.get<core::CommandMap>();
    // The order counts: listeners and services are set up before the command that loads the
    // lobby's configuration.
    commands.execute<lobby::WireStageListenersCommand>();
    commands.execute<lobby::InitializeServicesBeforeAssetManagerStartsToLoadCommand>();
    commands.execute<lobby::LoadLobbyConfigCommand>();
}

} // namespace korvane::app
