/*
 * Follows a game's download from the player's request to its end. The request waits in the game
 * list until the player confirms it; completion then enters the game if something was waiting for
 * it, while a failure or a broken pack updates the list and tells the player.
 */
#include "lobby/command/GamePacks.hpp"

#include "core/Logger.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/GameMenuScreenModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/service/ZipUtilService.hpp"
#include "lobby/signal/LobbyEvents.hpp"

#include <utility>

namespace korvane::lobby {

void GameFoldersLoadedCommand::execute() const {
    gameList.setGameFoldersLoaded(folders);
}

void GameDownloadRequestedCommand::execute() const {
    logger.debug("Executing: showPopUpDownloadGame command...");
    gameList.gameDownloadRequested = request;
    notifications.showPopUpConfirmDownloadGame(
        locale.getMessageAboutGame(LobbyMessageID::CONFIRM_DOWNLOAD, request.gameId));
}

void GameDownloadConfirmCommand::execute() const {
    // Taking the request out as it is read means that a second confirmation finds nothing and
    // starts no second download.
    const auto request = std::exchange(gameList.gameDownloadRequested, std::nullopt);
    if (!request)
        return;
    // The list is told first, so it already knows of the download should the pack service report
    // back during the call.
    gameList.downloadStarted(request->gameId);
    packs.downloadGame(request->gameId);
    notifications.showLoading("", false);
}

void GameDownloadCompletedCommand::execute() const {
    gameList.downloadFinished(download.gameId);
    const bool resumed = gameList.gameResumeInProgress == download.gameId;
    // A waiting resume goes before a waiting automatic start. The reference lets the lines below
    // test and clear whichever applies; a game that neither waits for is not entered.
    std::string& mark = resumed ? gameList.gameResumeInProgress : gameList.autoStartInProgress;
    if (mark != download.gameId)
        return;
    // Cleared before the dispatch, so that entering the game does not find it still marked as
    // waiting.
    mark.clear();
    gameChosen.dispatch({.game = download.gameId, .gameResumed = resumed});
}

void GameDownloadFailedCommand::execute() const {
    gameList.gameDownloadFailed();
    // Trying again would not help the player who has no room for the game.
    const bool diskFull = failure.error == GameDownloadFailedError::DISK_FULL;
    notifications.showNotificationMessage(
        locale.getMessage(diskFull ? LobbyMessageID::ERROR_DISK_FULL : LobbyMessageID::ERROR_GAME_DOWNLOAD_FAILED));
}

void DiscardGamePackCommand::execute() const {
    packs.deleteGame(pack.gameId);
    gameList.gameRemoved(pack.gameId);
    notifications.showNotificationMessage(locale.getMessage(LobbyMessageID::ERROR_GAME_DOWNLOAD_FAILED));
}

void GameMenuScreenChangedCommand::execute() const {
    menu.currentPage = changed.currentScreen;
}

} // namespace korvane::lobby
