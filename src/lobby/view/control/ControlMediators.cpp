#include "lobby/view/control/ControlMediators.hpp"

namespace korvane::lobby {

void IGameButtonMediator::initialize() {
    const auto showState = [this] { view.setGameButtonState(gameList.getGameState(view.displayObject().name)); };
    view.init();
    showState();
    relay(view.gameChosen, gameChosen);
    relay(view.gameDownloadRequested, gameDownloadRequested);
    listen(gameListChanged, showState);
    listen(gameDownloadProgress, [this](const GameDownloadProgressVO& progress) { view.updateProgress(progress); });
}

void ILobbySoundButtonMediator::initialize() {
    view.setToggled(!lobby.soundActive);
    relay(view.displayObject().triggered(), soundToggled);
}

} // namespace korvane::lobby
