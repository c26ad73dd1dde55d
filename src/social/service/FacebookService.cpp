/*
 * Sends requests to the social network and turns usable answers into signals and commands. A
 * request passes a handler member, wrapped by await or awaitOnly in a scope, as its callback;
 * graph replies go through succeeded before their fields are read. Plain graph requests share
 * _requests, while the session and the dialogs have scopes of their own, in which a new wait
 * replaces the earlier one. logout clears the five scopes before it closes the session.
 */
#include "social/service/FacebookService.hpp"

#include "core/CommandMap.hpp"
#include "core/JsonMapping.hpp"
#include "core/Logger.hpp"
#include "lobby/Config.hpp"
#include "net/command/Login.hpp"
#include "platform/social/SocialNetwork.hpp"
#include "social/command/FacebookLogin.hpp"

#include <fmt/format.h>

namespace korvane::social {
namespace {

using core::Json;
using platform::PermissionRequest;
using Kind = platform::SocialOutcome::Kind;

constexpr const char* LOGIN_BEHAVIOUR = "native_with_fallback";
constexpr std::string_view LINK_CONTENT = "link_content";

std::string_view nameOf(Kind kind) {
    return kind == Kind::Completed ? "completed" : kind == Kind::Cancelled ? "cancelled" : "error";
}

// Anything but Disabled and SessionInfo reads as OPENED, even Failed, so onSession must sort out
// failures before asking.
std::string_view sessionInfoOf(Kind kind) {
    if (kind == Kind::Disabled)
        return FacebookSession::OPEN_DISABLED;
    return kind == Kind::SessionInfo ? FacebookSession::INFO : FacebookSession::OPENED;
}

// Null stands both for an outcome without data and for a path that is not there, so callers need
// one test.
Json valueIn(const platform::SocialOutcome& outcome, std::string_view path) {
    return outcome.data ? core::at(*outcome.data, path) : Json();
}

std::optional<std::string> textIn(const platform::SocialOutcome& outcome, std::string_view path) {
    return core::asText(valueIn(outcome, path));
}

} // namespace

FacebookService::FacebookService(platform::SocialNetwork& network, const lobby::Config& config,
                                 const core::IWallClock& clock, core::CommandMap& commands, core::Logger& logger,
                                 lobby::FacebookSessionOpened& sessionOpened,
                                 lobby::FacebookLoginDataReceived& loginDataReceived,
                                 lobby::FacebookPermissionsDataReceived& permissionsReceived,
                                 lobby::FacebookFriendsDataReceived& friendsReceived,
                                 lobby::FacebookInviteFriendsDataReceived& invited,
                                 lobby::FacebookShareOnWallDataReceived& shared)
    : _network(network), _config(config), _clock(clock), _commands(commands), _logger(logger),
      _sessionOpened(sessionOpened), _loginDataReceived(loginDataReceived), _permissionsReceived(permissionsReceived),
      _friendsReceived(friendsReceived), _invited(invited), _shared(shared) {}

bool FacebookService::isSupported() const {
    return _network.supported();
}

void FacebookService::init() {
    // A failure while starting the network is logged and goes no further, so the caller carries on
    // without it.
    try {
        if (!isSupported())
            return;
        _network.initialise(_config.facebookAppId);
        _logger.debug("Social network {}: app installed {}, session open {}", _network.version(),
                      _network.appInstalled(), _network.accessToken().has_value());
    } catch (const std::exception& failure) {
        _logger.warn("{}", failure.what());
    }
}

void FacebookService::login() {
    if (!isSupported())
        return;
    // user_friends is asked for here because getFriends reads /me/friends, which needs it.
    const PermissionRequest request{.permissions = {"public_profile", "email", "user_friends"},
                                    .loginBehaviour = LOGIN_BEHAVIOUR};
    // The argument is evaluated before the call, so an earlier wait is dropped even if no session
    // gets started.
    const bool started = _network.openSession(request, awaitOnly(_opening, &FacebookService::onSession));
    _logger.debug("Opening the social session: {}", started);
    if (!started)
        _commands.execute<net::RevealStartScreenCommand>();
}

void FacebookService::onSession(const Outcome& outcome) {
    // Disabled is no failure here: it is signalled with its own name, and only a failed or
    // cancelled attempt returns to the start screen.
    if (outcome.kind == Kind::Failed || outcome.kind == Kind::Cancelled) {
        _commands.execute<net::RevealStartScreenCommand>();
        return;
    }
    _logger.debug("{}", sessionInfoOf(outcome.kind));
    _sessionOpened.dispatch({.sessionInfo = std::string(sessionInfoOf(outcome.kind)),
                             .accessToken = core::fromJson<core::SharedJson>(valueIn(outcome, "accessToken")),
                             .profile = core::fromJson<core::SharedJson>(valueIn(outcome, "profile"))});
}

void FacebookService::logout() {
    if (!isSupported()) {
        _logger.warn("trying to logout from facebook session when facebook is not supported L128 FacebookService");
        return;
    }
    // Cleared before the session closes, so that answers still due for the old player do not reach
    // the handlers afterwards.
    for (core::Scope* awaited : {&_requests, &_opening, &_inviting, &_sharing, &_askingToPublish})
        awaited->clear();
    _network.closeSession();
    _sessionOpened.dispatch({.sessionInfo = std::string(FacebookSession::CLOSED)});
}

void FacebookService::requestLoginData() {
    // Ends as a failed reply does, so that a login waiting for the profile gets an answer either
    // way.
    if (!_network.graphSupported()) {
        _commands.execute<FacebookProfileFailedCommand>();
        return;
    }
    // The size is part of the field name: this asks for a picture 250 wide and 250 high, whose
    // address onProfile reads at picture.data.url.
    _network.requestGraph({.path = "/me",
                           .fields = {"first_name", "last_name", "gender", "email", "id", "name",
                                      "picture.width(250).height(250)", "locale", "timezone", "updated_time"}},
                          await(_requests, &FacebookService::onProfile));
}

void FacebookService::onProfile(const Outcome& outcome) {
    // Only the id is required; another field that is missing goes out as an empty optional.
    if (!succeeded(outcome, "id")) {
        _commands.execute<FacebookProfileFailedCommand>();
        return;
    }
    _loginDataReceived.dispatch({.firstName = textIn(outcome, "first_name"),
                                 .lastName = textIn(outcome, "last_name"),
                                 .gender = textIn(outcome, "gender"),
                                 .email = textIn(outcome, "email"),
                                 .facebookId = textIn(outcome, "id"),
                                 .facebookName = textIn(outcome, "name"),
                                 .facebookPicture = textIn(outcome, "picture.data.url"),
                                 .facebookLocale = textIn(outcome, "locale"),
                                 .facebookTimezone = textIn(outcome, "timezone"),
                                 .facebookUpdatedTime = textIn(outcome, "updated_time"),
                                 .facebookToken = _network.accessToken()});
}

void FacebookService::getCurrentPermissions() {
    if (_network.graphSupported())
        _network.requestCurrentPermissions(await(_requests, &FacebookService::onPermissions));
}

void FacebookService::onPermissions(const Outcome& outcome) {
    if (succeeded(outcome, "data"))
        _permissionsReceived.dispatch({core::fromJson<std::vector<FacebookPermissionVO>>(valueIn(outcome, "data"))});
}

void FacebookService::getFriends() {
    if (_network.graphSupported()) {
        _network.requestGraph({.path = "/me/friends", .fields = {"name", "picture.type(normal)"}},
                              await(_requests, &FacebookService::onFriends));
    }
}

void FacebookService::onFriends(const Outcome& outcome) {
    if (!succeeded(outcome, "data"))
        return;
    // Tests for null, not for emptiness. Without a list no signal goes out, and the friends held
    // stay as they are.
    if (const auto friends = core::fromJson<SharedFriends>(valueIn(outcome, "data")))
        _friendsReceived.dispatch({friends});
}

// The ids go unused: the filter decides whom the dialog offers, namely people who do not have the
// app yet.
void FacebookService::inviteFriends(const std::vector<std::string>&) {
    if (!_network.canShowGameRequest()) {
        _logger.debug("Cannot open gameRequest dialog");
        return;
    }
    const platform::GameRequest request{
        .filter = "APP_NON_USERS", .title = "Varo Slots Game Request", .message = "Come play this game with me"};
    // The dialog is opened by the argument of this log call, so removing the line would remove the
    // invitation.
    _logger.debug("Game request shown: {}",
                  _network.showGameRequest(request, awaitOnly(_inviting, &FacebookService::onInvite)));
}

void FacebookService::onInvite(const Outcome& outcome) {
    if (outcome.kind == Kind::Completed) {
        const auto recipients = core::fromJson<std::vector<std::string>>(valueIn(outcome, "recipients"));
        _logger.debug("Game request {} sent to {}", textIn(outcome, "requestId").value_or(""),
                      fmt::join(recipients, ","));
        _invited.dispatch({});
    } else if (outcome.kind == Kind::Failed) {
        _logger.debug("Game request error [{}] {}", outcome.errorCode, outcome.errorMessage);
    }
    // Reached after a cancelled or failed invitation too, so the friends are fetched anew whatever
    // the outcome.
    getFriends();
}

void FacebookService::shareOnWall() {
    if (!_network.canShare(LINK_CONTENT)) {
        _logger.debug("Cannot open share link dialog");
        return;
    }
    // As with the invitation, this log call itself opens the dialog.
    _logger.debug("Share dialog shown: {}",
                  _network.shareLink(_config.shareAddress, awaitOnly(_sharing, &FacebookService::onShare)));
}

void FacebookService::onShare(const Outcome& outcome) {
    _logger.debug("Share {} {}", nameOf(outcome.kind), textIn(outcome, "postId").value_or(""));
    // The date is that of this callback, not of the click; a cancelled share raises nothing and so
    // leads to no credit request.
    if (outcome.kind == Kind::Completed)
        _shared.dispatch({.date = _clock.now()});
}

void FacebookService::requestPublishPermission() {
    _network.requestPermissions({.permissions = {std::string(FacebookPermission::PUBLISH_ACTIONS)},
                                 .access = PermissionRequest::Access::Publish,
                                 .loginBehaviour = LOGIN_BEHAVIOUR},
                                awaitOnly(_askingToPublish, &FacebookService::onPublishPermission));
}

void FacebookService::onPublishPermission(const Outcome& outcome) {
    // Completing the dialog does not prove a grant, so the statuses are fetched and onPermissions
    // passes them on.
    if (outcome.kind == Kind::Completed)
        getCurrentPermissions();
    else
        _logger.debug("publish Permissions {}", outcome.kind == Kind::Cancelled ? "canceled" : "error");
}

platform::SocialNetwork::Done FacebookService::await(core::Scope& scope, Handler handler) {
    // The lambda holds a bare this, so it is handed out under the scope's guard and not directly.
    return scope.guard([this, handler](const Outcome& outcome) { (this->*handler)(outcome); });
}

platform::SocialNetwork::Done FacebookService::awaitOnly(core::Scope& scope, Handler handler) {
    // Clearing first leaves the new callback as the only one in the scope; the other order would
    // drop it at once.
    scope.clear();
    return await(scope, handler);
}

bool FacebookService::succeeded(const Outcome& outcome, std::string_view path) const {
    if (outcome.kind != Kind::Completed) {
        _logger.debug("Graph request {} [{}] {}", nameOf(outcome.kind), outcome.errorCode, outcome.errorMessage);
        return false;
    }
    // A reply can complete without the field. For "data", {"data": []} passes, as an empty array
    // is not null, while {} fails.
    if (valueIn(outcome, path).is_null()) {
        _logger.debug("Graph request error: the reply has no \"{}\"", path);
        return false;
    }
    return true;
}

} // namespace korvane::social
