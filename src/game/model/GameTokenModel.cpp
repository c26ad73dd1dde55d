/*
 * A held token stays until `destroy`; offering a further one only logs an error.
 */
#include "game/model/GameTokenModel.hpp"

#include "core/Logger.hpp"

namespace korvane::game {

void GameTokenModel::setGameToken(std::optional<std::string> token) {
    if (_gameToken)
        _logger.error("here");
    else
        _gameToken = std::move(token);
}

} // namespace korvane::game
