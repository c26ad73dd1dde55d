#pragma once

#include "engine/display/Sprite.hpp"
#include "lobby/view/IScreen.hpp"

namespace korvane::engine {
class Engine;
}

namespace korvane::lobby {

struct LobbyGameConfigVO;

class IGameContainer : public IScreen {
public:
    /// Adds the view of the game's kind; an unknown kind has none.
    virtual void createGame(const LobbyGameConfigVO& game) = 0;
    /// Does nothing without a game view.
    virtual void destroyGame() = 0;
};

/// Holds the view of the running game.
class GameContainer final : public engine::Sprite, public IGameContainer {
public:
    explicit GameContainer(engine::Engine& engine) : _engine(engine) {}

    void createGame(const LobbyGameConfigVO& game) override;
    void destroyGame() override;

private:
    engine::Engine& _engine;
    engine::DisplayObjectPtr _game;
};

} // namespace korvane::lobby
