#pragma once

#include "core/Scope.hpp"
#include "platform/system/System.hpp"

namespace korvane::core {
class CommandMap;
}

namespace korvane::engine {
class Engine;
}

namespace korvane::lobby {

class GameManagerModel;
class IGameLoaderService;
class ILobbyLoaderService;
class Preloader;

/// Keeps the device awake from start-up on.
class StageListenerService {
public:
    StageListenerService(platform::ISystem& system, engine::Engine& engine, Preloader& preloader,
                         ILobbyLoaderService& lobbyLoader, IGameLoaderService& gameLoader,
                         const GameManagerModel& games, core::CommandMap& commands);

    void startListening();

    // Handlers for a device that needs them. On the desktop the shell pauses the engine, and no context is lost.
    void onDeactivated();
    void onActivated();
    /// Covers the stage with the preloader until the textures are back.
    void onContextRecreated();
    void logout();

private:
    void onTexturesRestored();

    platform::ISystem& _system;
    engine::Engine& _engine;
    Preloader& _preloader;
    ILobbyLoaderService& _lobbyLoader;
    IGameLoaderService& _gameLoader;
    const GameManagerModel& _games;
    core::CommandMap& _commands;
    platform::IdleMode _idleMode = platform::IdleMode::Normal;
    core::Scope _scope;
};

} // namespace korvane::lobby
