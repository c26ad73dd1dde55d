/*
 * Builds the view that fits the game's type as a child of the container, and disposes of it when
 * the game ends.
 */
#include "lobby/view/GameContainer.hpp"

#include "bingoGame/view/BingoGame.hpp"
#include "game/slotGame/view/SlotGame.hpp"
#include "lobby/model/vo/LobbyConfig.hpp"
#include "lobby/model/vo/Vocabulary.hpp"

#include <utility>

namespace korvane::lobby {

void GameContainer::createGame(const LobbyGameConfigVO& game) {
    if (game.type == GameType::SLOT_GAME)
        _game = add<game::SlotGame>(_engine);
    else if (game.type == GameType::BINGO_GAME)
        _game = add<bingoGame::BingoGame>(_engine);
}

void GameContainer::destroyGame() {
    // Emptied before the disposal, so a repeated call finds null and does nothing.
    if (const auto game = std::exchange(_game, nullptr))
        game->dispose();
}

} // namespace korvane::lobby
