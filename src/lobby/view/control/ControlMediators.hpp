/*
 * Ties the game buttons, the sound toggle, the username and the balance displays to the models and
 * signals they follow. Views, models and signals are references, so a mediator owns none of them.
 */
#pragma once

#include "core/Mediator.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/LobbyBalanceModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "lobby/view/control/GameButton.hpp"
#include "lobby/view/control/LobbyDisplays.hpp"
#include "lobby/view/control/LobbySoundButton.hpp"
#include "net/model/UserModel.hpp"

namespace korvane::lobby {

struct IGameButtonMediator : core::Mediator {
    IGameButton& view;
    // Not const, unlike the other models here, because `initialize` calls `updateButtonState` on
    // it.
    GameListModel& gameList;
    GameChosen& gameChosen;
    GameDownloadRequested& gameDownloadRequested;
    GameListChanged& gameListChanged;
    GameDownloadProgress& gameDownloadProgress;

    void initialize();
    // Pairs with the `view.init()` in `initialize`, whose tap listener this removes.
    void destroy() const { view.destroy(); }
};

struct ILobbySoundButtonMediator : core::Mediator {
    ILobbySoundButton& view;
    const LobbyModel& lobby;
    LobbySoundToggled& soundToggled;

    void initialize();
};

struct ILobbyCreditBalanceMediator : core::Mediator {
    ILobbyCreditBalance& view;
    const CurrencyChanger& changer;
    const LobbyBalanceModel& lobbyBalance;
    LobbyBalanceUpdated& balanceUpdated;

    void initialize();
};

struct ILobbyUsernameMediator : core::Mediator {
    ILobbyUsername& view;
    const net::UserModel& user;

    // Written once: there is no signal here, so a later change of name shows only when this runs
    // again.
    void initialize() const { view.setUsername(user.username); }
};

struct ICreditBalanceMediator : core::Mediator {
    ICreditBalance& view;
    const CreditModel& credits;
    // Not interchangeable with `LobbyBalanceUpdated` above, whose listener takes a
    // `net::BalanceVO` where this one's takes a `BalanceUpdatedVO`.
    BalanceUpdated& balanceUpdated;

    void initialize();
};

/// Not mapped: each kind of balance display has a mediator that does this too.
struct IBalanceDisplayLayerMediator : core::Mediator {
    ui::IBalanceDisplayLayer& view;
    const CurrencyChanger& changer;

    void initialize() const { view.init(changer); }
};

} // namespace korvane::lobby
