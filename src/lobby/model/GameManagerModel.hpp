#pragma once

#include "core/Scope.hpp"
#include "lobby/model/vo/LobbyConfig.hpp"
#include "net/model/vo/Session.hpp"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::core {
class Logger;
}

namespace korvane::engine {
class AssetManager;
class Engine;
} // namespace korvane::engine

namespace korvane::lobby {

struct GameDestroyed;
struct StartGame;

/// The games that the lobby knows, and the one that it hosts.
class GameManagerModel {
public:
    GameManagerModel(core::Logger& logger, engine::Engine& engine, StartGame& startGame, GameDestroyed& gameDestroyed)
        : _logger(logger), _engine(engine), _startGame(startGame), _gameDestroyed(gameDestroyed) {}

    std::vector<LobbyGameConfigVO> gamesConfig;
    /// The running game's sound switch: the lobby's at the entry, and the lobby's again at the return.
    bool soundActive = false;
    /// The running game's textures; null until they have loaded.
    engine::AssetManager* assetManager = nullptr;
    /// The broken game on offer, until it is entered or the offer is dropped.
    std::optional<net::GameResumableVO> resumeInProgress;
    /// Owns the listener that waits for the player to accept that offer.
    core::Scope resumeOffer;
    /// The games whose screen could not be built from their remote configuration: until the client starts again,
    /// their packs' own configurations serve.
    std::set<std::string, std::less<>> remoteConfigurationsPassedOver;
    /// Owns the entry that follows a remote configuration passed over.
    core::Scope reentry;
    bool gameDebug = false;

    const std::optional<LobbyGameConfigVO>& currentGame() const { return _currentGame; }
    /// The configured entry of that game. A game that is not listed is a slot game.
    LobbyGameConfigVO gameNamed(std::string_view name) const;
    /// Whether no game is current. If one is, it warns that `name` has to wait.
    bool isFreeFor(std::string_view name) const;

    /// Makes the game current and raises `StartGame`, unless another is current.
    void setGame(std::string_view name);
    /// Unregisters the fonts that came with the game, and raises `GameDestroyed`.
    void endGame();

private:
    core::Logger& _logger;
    engine::Engine& _engine;
    StartGame& _startGame;
    GameDestroyed& _gameDestroyed;
    std::optional<LobbyGameConfigVO> _currentGame;
    std::vector<std::string> _applicationFonts;
};

} // namespace korvane::lobby
