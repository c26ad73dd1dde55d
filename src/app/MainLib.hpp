#pragma once

#include "app/Client.hpp"
#include "core/Scope.hpp"

namespace korvane::engine {
class Engine;
}

namespace korvane::lobby {
class Preloader;
}

namespace korvane::app {

/// Starts the system: the context's tables, the engine with its root view, and the lobby's start-up chain.
class MainLib {
public:
    MainLib(core::Injector& injector, engine::Engine& engine, lobby::Preloader& preloader, platform::ISystem& system,
            std::vector<Configuration> configurations);

    static bool isDebugBuild();

    /// Throws the engine's GPU objects away, for trying out how they come back.
    void disposeContext();

protected:
    void addPreloader();
    /// Called once.
    void initGame();
    bool gameInitialised() const { return _gameInitialised; }

    engine::Engine& _engine;
    lobby::Preloader& _preloader;
    core::Scope _scope;

private:
    void configureContext();
    void mediateViews();
    void onRootCreated();

    core::Injector& _injector;
    std::vector<Configuration> _configurations;
    bool _gameInitialised = false;
};

} // namespace korvane::app
