#pragma once

#include "core/Mediator.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/view/control/GameButton.hpp"
#include "lobby/view/control/LobbySoundButton.hpp"

namespace korvane::lobby {

struct IGameButtonMediator : core::Mediator {
    IGameButton& view;
    GameListModel& gameList;
    GameChosen& gameChosen;
    GameDownloadRequested& gameDownloadRequested;
    GameListChanged& gameListChanged;
    GameDownloadProgress& gameDownloadProgress;

    void initialize();
    void destroy() const { view.destroy(); }
};

struct ILobbySoundButtonMediator : core::Mediator {
    ILobbySoundButton& view;
    const LobbyModel& lobby;
    LobbySoundToggled& soundToggled;

    void initialize();
};

} // namespace korvane::lobby
