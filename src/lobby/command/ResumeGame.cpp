#include "lobby/command/ResumeGame.hpp"

#include "core/Text.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "lobby/signal/LobbyEvents.hpp"

namespace korvane::lobby {

void ResumeGameCommand::execute() const {
    const std::string id = broken.gameId;
    gameManager.resumeInProgress = broken;
    const std::string offer = locale.getMessageAboutGame(LobbyMessageID::GAME_RESUMED, id);
    notifications.showNotificationMessage(
        core::replacedFirst(offer, LobbyMessageWildChar::DATE_BROKEN, broken.brokenTime));

    buttonClicked.removeAll();
    if (gameList.gameAvailable(id)) {
        buttonClicked.addOnce(gameManager.resumeOffer,
                              [&chosen = gameChosen, id] { chosen.dispatch({.game = id, .gameResumed = true}); });
    } else {
        buttonClicked.addOnce(gameManager.resumeOffer, [&requested = downloadRequested, &games = gameList, id] {
            requested.dispatch({.gameId = id});
            games.gameResumeInProgress = id;
        });
    }
}

void DropResumeOfferCommand::execute() const {
    gameManager.resumeOffer.clear();
    gameManager.resumeInProgress.reset();
    gameList.gameResumeInProgress.clear();
}

} // namespace korvane::lobby
