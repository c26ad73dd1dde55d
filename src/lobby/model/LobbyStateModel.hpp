#pragma once

#include "core/Scope.hpp"

namespace korvane::core {
class Logger;
}

namespace korvane::lobby {

struct InitializeViews;
struct LobbyInitialized;

/// How far the lobby has come. Once assets and theme are both in, it raises `InitializeViews` and `LobbyInitialized`.
class LobbyStateModel {
public:
    LobbyStateModel(core::Logger& logger, InitializeViews& initializeViews, LobbyInitialized& lobbyInitialized)
        : _logger(logger), _initializeViews(initializeViews), _lobbyInitialized(lobbyInitialized) {}

    bool playerLoggedIn = false;
    /// Owns the load of the folder index, and the pause before the start-up begins again.
    core::Scope startUp;
    /// How often the start-up has begun again by itself since it last began at the player's word.
    int startUpRetries = 0;

    /// Each counts once; a repeat is only a warning.
    void setAssetsLoaded();
    void setThemeLoaded();
    bool themeLoaded() const { return _themeLoaded; }

private:
    void initializeIfReady();

    core::Logger& _logger;
    InitializeViews& _initializeViews;
    LobbyInitialized& _lobbyInitialized;
    bool _assetsLoaded = false;
    bool _themeLoaded = false;
};

} // namespace korvane::lobby
