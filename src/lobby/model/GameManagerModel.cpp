/*
 * Hosts one game at a time. `setGame` resolves the name to a configuration, notes the fonts
 * registered so far and dispatches; `endGame` removes the fonts added since and frees the place,
 * and until then a further `setGame` is refused.
 */
#include "lobby/model/GameManagerModel.hpp"

#include "core/Logger.hpp"
#include "engine/Engine.hpp"
#include "engine/text/Fonts.hpp"
#include "game/model/vo/FindLast.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/signal/LobbyEvents.hpp"

#include <algorithm>

namespace korvane::lobby {

LobbyGameConfigVO GameManagerModel::gameNamed(std::string_view name) const {
    if (const LobbyGameConfigVO* listed = game::findLast(gamesConfig, &LobbyGameConfigVO::name, name))
        return *listed;
    return {.name = std::string(name), .type = std::string(GameType::SLOT_GAME)};
}

bool GameManagerModel::isFreeFor(std::string_view name) const {
    if (!_currentGame)
        return true;
    _logger.warn("trying to set the game {} while other game {} still exists.", name, _currentGame->name);
    return false;
}

void GameManagerModel::setGame(std::string_view name) {
    if (!isFreeFor(name))
        return;
    _currentGame = gameNamed(name);
    // Has to come before the dispatch: a font that a listener registers for the game would
    // otherwise count as the application's and outlive it.
    _applicationFonts = _engine.fonts().registeredNames();
    _startGame.dispatch(*_currentGame);
}

void GameManagerModel::endGame() {
    if (!_currentGame)
        return;
    for (const std::string& font : _engine.fonts().registeredNames()) {
        // With A and B noted at the start and A, B and C registered now, only C goes.
        if (std::ranges::find(_applicationFonts, font) == _applicationFonts.end())
            _engine.fonts().unregisterFont(font);
    }
    _applicationFonts.clear();
    // Listeners of `GameDestroyed` already find no current game, while `assetManager` is still set
    // for them.
    _currentGame.reset();
    _gameDestroyed.dispatch();
    assetManager = nullptr;
}

} // namespace korvane::lobby
