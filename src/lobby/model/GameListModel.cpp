/*
 * Keeps a set of installed ids and one download slot, and works out a button's state from them on
 * request instead of storing it. Both are up to date before `GameListChanged` goes out, so a
 * listener that asks for a state during the dispatch gets the new one.
 */
#include "lobby/model/GameListModel.hpp"

#include "lobby/signal/LobbyEvents.hpp"

namespace korvane::lobby {

void GameListModel::setGameFoldersLoaded(const GameFoldersVO& folders) {
    _installed.insert(folders.gameNames.begin(), folders.gameNames.end());
}

LobbyGameButtonStateVO GameListModel::getGameState(std::string_view id) const {
    // Installed comes first: a game that is downloaded again while its id is in the set stays
    // AVAILABLE.
    if (gameAvailable(id))
        return {LobbyGameState::AVAILABLE};
    // Without the first test, an empty id would match the empty slot and count as downloading.
    if (isGameDownloadInProgress() && id == _downloading)
        return {LobbyGameState::DOWNLOAD_IN_PROGRESS};
    return {LobbyGameState::NOT_AVAILABLE};
}

void GameListModel::updateButtonState(const std::string& id, bool enabled) {
    if (enabled)
        disabledButtons.erase(id);
    else
        disabledButtons.insert(id);
}

void GameListModel::downloadStarted(std::string_view id) {
    setDownloading(id);
}

void GameListModel::downloadFinished(std::string_view id) {
    _installed.emplace(id);
    setDownloading({});
}

void GameListModel::gameDownloadFailed() {
    setDownloading({});
}

void GameListModel::gameRemoved(std::string_view id) {
    if (const auto found = _installed.find(id); found != _installed.end())
        _installed.erase(found);
    _gameListChanged.dispatch();
}

void GameListModel::setDownloading(std::string_view id) {
    _downloading = id;
    _gameListChanged.dispatch();
}

} // namespace korvane::lobby
