#include "lobby/view/GameContainer.hpp"

#include <utility>

namespace korvane::lobby {

void GameContainer::createGame(const LobbyGameConfigVO&) {}

void GameContainer::destroyGame() {
    if (const auto game = std::exchange(_game, nullptr))
        game->dispose();
}

} // namespace korvane::lobby
