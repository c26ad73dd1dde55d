/*
 * Waits for the assets and the theme, which may arrive in either order; whichever comes second
 * sets off the two start-up events, `_initializeViews` first.
 */
#include "lobby/model/LobbyStateModel.hpp"

#include "core/Logger.hpp"
#include "lobby/signal/LobbyEvents.hpp"

#include <utility>

namespace korvane::lobby {

void LobbyStateModel::setAssetsLoaded() {
    // `exchange` hands back the old flag, so a repeated call only warns and cannot dispatch the
    // events again.
    if (std::exchange(_assetsLoaded, true))
        _logger.warn("assets were already loaded");
    else
        initializeIfReady();
}

void LobbyStateModel::setThemeLoaded() {
    if (std::exchange(_themeLoaded, true))
        _logger.warn(" theme was already loaded");
    else
        initializeIfReady();
}

void LobbyStateModel::initializeIfReady() {
    if (!_assetsLoaded || !_themeLoaded)
        return;
    _initializeViews.dispatch();
    _lobbyInitialized.dispatch();
}

} // namespace korvane::lobby
