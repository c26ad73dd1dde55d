#include "lobby/command/ResumeGame.hpp"

#include "core/Frame.hpp"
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
    // This also ends a withdrawal that the last offer's box left waiting.
    gameManager.resumeOffer.clear();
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
    withdrawWithItsBox();
}

void ResumeGameCommand::withdrawWithItsBox() const {
    core::Scope& offer = gameManager.resumeOffer;
    showNotification.add(offer, [&offer, &next = nextFrame](const ShowNotificationVO& box) {
        if (!box.display) {
            // The box's own button hides it first and reports the press after, so the withdrawal waits a frame,
            // which the press, if it comes, does not need.
            next.post(offer, [&offer] { offer.clear(); });
        } else if (box.name == NotificationName::MESSAGE || box.name == NotificationName::LOADING) {
            offer.clear();
        }
    });
}

void DropResumeOfferCommand::execute() const {
    gameManager.resumeOffer.clear();
    gameManager.resumeInProgress.reset();
    gameList.gameResumeInProgress.clear();
}

} // namespace korvane::lobby
