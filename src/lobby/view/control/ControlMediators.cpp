/*
 * Brings the lobby's controls into step with the models. Each `initialize` shows the model's
 * present value and also listens for the signal that announces a change, so a control is right
 * from the start and stays so.
 */
#include "lobby/view/control/ControlMediators.hpp"

namespace korvane::lobby {

void IGameButtonMediator::initialize() {
    const auto showState = [this] { view.setGameButtonState(gameList.getGameState(view.displayObject().name)); };
    view.init();
    // Comes before `showState`, which reads the button's state back from the same model.
    gameList.updateButtonState(view.displayObject().name, view.enabled());
    showState();
    relay(view.gameChosen, gameChosen);
    relay(view.gameDownloadRequested, gameDownloadRequested);
    listen(gameListChanged, showState);
    listen(gameDownloadProgress, [this](const GameDownloadProgressVO& progress) { view.updateProgress(progress); });
}

void ILobbySoundButtonMediator::initialize() {
    // The toggle is on when the sound is off: an active sound gives `setToggled(false)`.
    const auto showSetting = [this] { view.setToggled(!lobby.soundActive); };
    showSetting();
    relay(view.displayObject().triggered(), soundToggled);
    // Two toggles can be on the stage at once: a logout leaves the settings box beneath the start screen.
    listen(soundToggled, showSetting);
}

void ILobbyCreditBalanceMediator::initialize() {
    view.init(changer);
    listen(balanceUpdated, [this](const net::BalanceVO& update) { view.setBalance(update.balance); });
    view.setBalance(lobbyBalance.balance());
}

void ICreditBalanceMediator::initialize() {
    view.setBalance(credits.balance());
    listen(balanceUpdated, [this](const BalanceUpdatedVO& update) { view.setBalance(update.balance); });
}

} // namespace korvane::lobby
