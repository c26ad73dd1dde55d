/*
 * Ties the root views to the lobby's events: each initialize registers listeners that pass the
 * event's data on to the view.
 */
#include "lobby/view/RootMediators.hpp"

#include "lobby/model/LobbyModel.hpp"
#include "lobby/signal/LobbyEvents.hpp"

namespace korvane::lobby {

void ILobbyMediator::initialize() {
    // Listening once keeps a repeated event from setting the view up again and replacing its game
    // container.
    listenOnce(initializeViews, [this] { view.initialize(*lobby.assetManager, lobby.uiConfig, lobby.loginConfig); });
}

void IScreenManagerMediator::initialize() {
    listen(showNotification, [this](const ShowNotificationVO& notification) { view.showNotification(notification); });
    listen(showScreen, [this](const ShowScreenVO& screen) { view.showScreen(screen.name); });
}

void IGameContainerMediator::initialize() {
    listen(startGame, [this](const LobbyGameConfigVO& game) { view.createGame(game); });
    listen(gameDestroyed, [this] { view.destroyGame(); });
}

} // namespace korvane::lobby
