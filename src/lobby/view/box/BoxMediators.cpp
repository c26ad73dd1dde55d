/*
 * Connects the lobby's boxes to its events and models. Each initialize fills its view where there
 * is something to show, then turns button taps into signals. The cashier box also listens for the
 * PIN that answers its request.
 */
#include "lobby/view/box/BoxMediators.hpp"

namespace korvane::lobby {
namespace {

// Leaves the box as it is when no download has been requested.
void showRequestedGame(IGameDownloadConfirmBox& box, const GameListModel& gameList) {
    if (gameList.gameDownloadRequested)
        box.setGameDownloadVO(*gameList.gameDownloadRequested);
}

} // namespace

void INotificationBoxMediator::initialize() {
    // Has to come first, as it builds the box whose close button is asked for next.
    view.init(*lobby.assetManager, logger);
    onTap(scope, view.buttonClosePopUp(), [this] {
        showNotification.dispatch({});
        buttonClicked.dispatch();
    });
}

void IInfoBoxMediator::initialize() {
    view.writeAppVersion(device.appVersion);
    relayTap(scope, view.buttonSupport(), supportClicked);
    relayTap(scope, view.buttonTerms(), termsClicked);
    relayTap(scope, view.buttonPrivacyPolicy(), privacyPolicyClicked);
}

void ISettingsBoxMediator::initialize() {
    relayTap(scope, view.buttonLogout(), logoutRequested);
    relayTap(scope, view.buttonInAppPurchaseRestore(), restoreClicked);
}

void IGameDownloadConfirmBoxMediator::initialize() {
    showRequestedGame(view, gameList);
    // Only the broken game's own download cannot be declined; another game's can, though a resume waits.
    const auto& broken = gameManager.resumeInProgress;
    const auto& requested = gameList.gameDownloadRequested;
    // False if there is no broken game or no request. With game A broken, a request for A gives
    // true and one for B gives false.
    view.setGameResumeInProgress(broken && requested && requested->gameId == broken->gameId);
    onTap(scope, view.buttonConfirmDownloadGame(), [this] {
        // The confirmation goes out before the box is told to close.
        downloadConfirmed.dispatch();
        showNotification.dispatch({});
    });
}

void IDownloadBoxMediator::initialize() {
    showRequestedGame(view, gameList);
    relayTap(scope, view.buttonConfirmDownloadGame(), downloadConfirmed);
}

void ICashierBoxMediator::initialize() {
    relayTap(scope, view.getPinButton(), pinRequested);
    listen(pinReceived, [this](const net::PinReceivedVO& received) { view.showPin(received); });
}

} // namespace korvane::lobby
