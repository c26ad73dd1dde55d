/*
 * Registers screen names and switches between them. A name has to be added before `setScreen`
 * accepts it; refused requests are logged and dispatch nothing.
 */
#include "lobby/model/LobbyScreenManagerModel.hpp"

#include "core/Logger.hpp"
#include "lobby/signal/LobbyEvents.hpp"

namespace korvane::lobby {

void LobbyScreenManagerModel::addScreen(std::string_view name) {
    // `second` is false for a duplicate, which leaves the set as it was.
    if (!_screens.emplace(name).second)
        _logger.warn("Adding screen that is already in collection :{}", name);
}

void LobbyScreenManagerModel::setScreen(std::string_view name) {
    if (name == _currentScreen) {
        _logger.debug("Trying to set screen that is already current screen");
    } else if (!_screens.contains(name)) {
        _logger.debug("Trying to set screen that is not added in collection");
    } else {
        // Stored before the dispatch, so listeners already read the new screen.
        _currentScreen = name;
        _showScreen.dispatch({.name = _currentScreen});
    }
}

} // namespace korvane::lobby
