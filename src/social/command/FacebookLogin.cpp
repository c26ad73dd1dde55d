/*
 * Runs the Facebook login as a chain of small commands, from the automatic attempt at start to
 * logout. An opened session stores its token and profile and requests the login data; once that
 * arrives, it goes to the login service, and permissions and friends are requested. FacebookModel
 * carries the state from one step to the next. Where Facebook is unsupported, the session state is
 * unexpected or the profile fails, the start screen is revealed instead.
 */
#include "social/command/FacebookLogin.hpp"

#include "core/CommandMap.hpp"
#include "core/Logger.hpp"
#include "lobby/command/Guards.hpp"
#include "lobby/model/LobbyBalanceModel.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/service/ApplicationService.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "net/command/Login.hpp"
#include "net/model/UserModel.hpp"
#include "net/model/vo/Vocabulary.hpp"
#include "net/service/LoginService.hpp"
#include "social/command/Friends.hpp"
#include "social/model/FacebookModel.hpp"
#include "social/service/FacebookService.hpp"

namespace korvane::social {

void StartSocialNetworkCommand::execute() const {
    facebook.init();
    if (!net::socialLoginStored(application))
        return;
    if (facebook.isSupported()) {
        logger.trace("============ AUTO FACEBOOK LOGIN ============");
        // Set before the signal goes out, so whatever answers it finds the mark in place.
        // FacebookProfileFailedCommand clears it again.
        user.automaticLoginOwed = net::LoginType::FACEBOOK_LOGIN;
        loginRequested.dispatch();
    } else {
        commands.execute<net::RevealStartScreenCommand>();
    }
}

void FacebookLoginRequestedCommand::execute() const {
    logger.debug("Executing: Facebook Login requested command...");
    facebook.login();
}

void FacebookSessionOpenedCommand::execute() const {
    // Both states take the same path, so a later INFO overwrites the token and profile and
    // requests the login data again.
    if (session.sessionInfo == FacebookSession::OPENED || session.sessionInfo == FacebookSession::INFO) {
        model.sessionOpened = true;
        model.accessToken = session.accessToken;
        model.profile = session.profile;
        // Login stays disabled while the data is fetched; FacebookProfileFailedCommand enables it
        // again.
        loginEnabled.dispatch({.enabled = false});
        facebook.requestLoginData();
    } else if (session.sessionInfo == FacebookSession::CLOSED) {
        // Only the flag changes here; the token and profile keep their last values.
        model.sessionOpened = false;
    } else {
        logger.warn("uncought facebook login response, not opened or closed");
        commands.execute<net::RevealStartScreenCommand>();
    }
}

void FacebookProfileFailedCommand::execute() const {
    user.automaticLoginOwed = {};
    commands.execute<net::RevealStartScreenCommand>();
    loginEnabled.dispatch({.enabled = true});
}

void FacebookLoginDataReceivedCommand::execute() const {
    model.loginResponse = profile;
    login.loginWithFacebook(profile);
    facebook.getCurrentPermissions();
    facebook.getFriends();
}

void FacebookPermissionsDataReceivedCommand::execute() const {
    model.setPermissionsVOs(permissions.permissionsVector);
    // Reads and clears the flag in one step, so one waiting request opens the board at most once.
    // It is also used up when the guard below refuses.
    if (!std::exchange(model.scoreBoardPending, false))
        return;
    if (!commands.approves<lobby::HasPublishActionPermissionGuard>()) {
        logger.warn("user rejected publish");
        return;
    }
    // The balance is handed to the score update before the board is opened.
    commands.execute<UpdateFacebookScoresCommand>(net::BalanceVO{lobbyBalance.balance()});
    commands.execute<ScoreBoardClickedCommand>();
}

void CloseSocialSessionCommand::execute() const {
    using Key = lobby::ApplicationServiceKey;
    // Without support there is no setting to write and no session to end, but the model is still
    // reset.
    if (facebook.isSupported()) {
        application.setDefaultString(Key::FACEBOOK, Key::FACEBOOK_AUTO_LOGIN_FALSE);
        facebook.logout();
    }
    model.destroy();
}

} // namespace korvane::social
