/*
 * Declares the links between the lobby's screens and the rest of the program. Each mediator holds
 * references to a view interface and to the signals and models it needs, owning none of them, so
 * they must outlive it. `initialize` starts the view and `destroy` shuts it down through `unInit`.
 */
#pragma once

#include "core/Mediator.hpp"
#include "lobby/model/GameMenuScreenModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/signal/Events.hpp"
#include "lobby/view/screen/GameMenuScreen.hpp"
#include "lobby/view/screen/LobbyScreen.hpp"
#include "lobby/view/screen/LoginScreen.hpp"
#include "net/model/UserModel.hpp"

namespace korvane::platform {
class SocialNetwork;
}

namespace korvane::lobby {

struct ILobbyScreenMediator : core::Mediator {
    ILobbyScreen& view;
    // Asked once, in `initialize`, whether social login is available at all.
    const platform::SocialNetwork& socialNetwork;
    FacebookLoginRequested& facebookLoginRequested;
    GuestLoginRequested& guestLoginRequested;
    LobbySoundToggled& soundToggled;

    void initialize();
    void destroy() const { view.unInit(); }
};

struct ILoginScreenMediator : core::Mediator {
    ILoginScreen& view;
    LoginRequested& loginRequested;
    // Heard rather than raised, as is `showNotification`: both can switch the form back on.
    LoginEnabled& loginEnabled;
    ShowNotification& showNotification;
    NotificationModel& notifications;
    const LobbyLocaleModel& locale;

    void initialize();
    void destroy() const { view.unInit(); }
};

struct IGameMenuScreenMediator : core::Mediator {
    IGameMenuScreen& view;
    // Supplies the page at which the menu opens.
    const GameMenuScreenModel& menu;
    const net::UserModel& user;
    LogoutRequested& logoutRequested;
    InfoClicked& infoClicked;
    SendToServerClicked& sendToServerClicked;
    SettingsClicked& settingsClicked;
    BuyCreditClicked& buyCreditClicked;
    CollectBonusClicked& collectBonusClicked;
    ShowPopUpFreeCoinsClicked& freeCoinsClicked;
    ScoreBoardClicked& scoreBoardClicked;
    LikeUsClicked& likeUsClicked;
    GameMenuScreenChanged& screenChanged;
    GameChosen& gameChosen;

    void initialize();
    void destroy() const { view.unInit(); }
};

} // namespace korvane::lobby
