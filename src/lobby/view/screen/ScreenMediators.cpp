/*
 * Connects the three lobby screens to the application's signals. Each `initialize` first calls the
 * view's `init`, then relays what the view reports; the login form also listens the other way, to
 * be enabled or disabled.
 */
#include "lobby/view/screen/ScreenMediators.hpp"

#include "lobby/model/vo/Messages.hpp"
#include "lobby/view/NamedChildren.hpp"
#include "platform/social/SocialNetwork.hpp"

namespace korvane::lobby {

void ILobbyScreenMediator::initialize() {
    view.init();
    // Where the social network is not supported, a tap on its button is not passed on.
    if (socialNetwork.supported())
        relay(view.facebookLoginRequested, facebookLoginRequested);
    relay(view.lobbySoundClicked, soundToggled);
    // Needs `view.init` to have run, because the guest button is null until then.
    relayTap(scope, view.buttonGuestLogin(), guestLoginRequested);
}

void ILoginScreenMediator::initialize() {
    view.init();
    relay(view.loginRequested, loginRequested);
    listen(view.loginIncomplete, [this](LoginField missing) {
        notifications.showNotificationMessage(locale.getMessage(
            missing == LoginField::Username ? LobbyMessageID::USERNAME_MISSING : LobbyMessageID::PASSWORD_MISSING));
    });
    listen(loginEnabled, [this](const LoginEnabledVO& login) { view.setLoginEnabled(login.enabled); });
    // The end of a notice enables the form again, which also focuses the field that the notice was
    // about.
    listen(showNotification, [this](const ShowNotificationVO& notification) {
        if (!notification.display)
            view.setLoginEnabled(true);
    });
}

void IGameMenuScreenMediator::initialize() {
    // Page and login type are read once, here; a later change to either model does not rebuild the
    // menu.
    view.init(menu.currentPage, user.loginType);
    relay(view.logoutClicked, logoutRequested);
    relay(view.infoClicked, infoClicked);
    relay(view.sendToServerClicked, sendToServerClicked);
    relay(view.settingsClicked, settingsClicked);
    relay(view.buyCreditClicked, buyCreditClicked);
    relay(view.collectBonusClicked, collectBonusClicked);
    relay(view.showPopUpFreeCoinsClicked, freeCoinsClicked);
    relay(view.scoreBoardClicked, scoreBoardClicked);
    relay(view.likeUsClicked, likeUsClicked);
    relay(view.gameMenuScreenChanged, screenChanged);
    listen(view.gameClicked, [this](const GameClickedVO& clicked) { gameChosen.dispatch({.game = clicked.name}); });
}

} // namespace korvane::lobby
