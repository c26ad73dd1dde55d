#pragma once

#include "engine/display/Sprite.hpp"
#include "lobby/model/vo/LobbyConfig.hpp"

#include <memory>
#include <string_view>

namespace korvane::engine {
class AssetManager;
class Engine;
} // namespace korvane::engine

namespace korvane::lobby {

class GameContainer;
struct LobbyUIConfigVO;

class ILobby {
public:
    virtual ~ILobby() = default;

    /// Called once, before the first screen. The assets and the UI configuration outlive the view.
    virtual void initialize(engine::AssetManager& assets, const LobbyUIConfigVO& lobbyConfig,
                            const LoginConfigVO& loginConfig) = 0;
};

class IScreenManagerView {
public:
    virtual ~IScreenManagerView() = default;

    /// Takes a LobbyScreenName.
    virtual void showScreen(std::string_view screenName) = 0;
};

/// The root of the display list: the current screen, the running game and the lobby's boxes.
class Lobby final : public engine::Sprite, public ILobby, public IScreenManagerView {
public:
    explicit Lobby(engine::Engine& engine) : _engine(engine) {}

    void initialize(engine::AssetManager& assets, const LobbyUIConfigVO& lobbyConfig,
                    const LoginConfigVO& loginConfig) override;
    void showScreen(std::string_view screenName) override;

private:
    engine::Engine& _engine;
    engine::AssetManager* _assets = nullptr;
    const LobbyUIConfigVO* _lobbyConfig = nullptr;
    LoginConfigVO _loginConfig;
    /// Stays a child from the first game on.
    std::shared_ptr<GameContainer> _gameContainer;
};

} // namespace korvane::lobby
