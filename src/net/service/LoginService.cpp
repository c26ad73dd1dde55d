/*
 * Logs a player in by password, Facebook or guest id, and sends the logout. The three logins share
 * `send`, which admits one at a time and waits for the first message that is neither a push nor
 * the reply to another request. `onReply` then sorts the answer by role: a complete player reply
 * fills the user and balance models, and the others lead back to the start screen. Replies too
 * damaged to read are counted per lost connection, until the login is given up.
 */
#include "net/service/LoginService.hpp"

#include "core/CommandMap.hpp"
#include "core/JsonMapping.hpp"
#include "core/Logger.hpp"
#include "lobby/model/LobbyBalanceModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/service/ApplicationService.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "net/command/Login.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/model/vo/Vocabulary.hpp"
#include "net/service/SocketService.hpp"
#include "social/model/vo/Facebook.hpp"

#include <algorithm>
#include <array>

namespace korvane::net {

namespace {

using core::Json;
using lobby::ApplicationServiceKey;

constexpr std::string_view LOGIN_COMMAND = "/login";
constexpr std::string_view GUEST_LOGIN_COMMAND = "/login-guest";
constexpr std::string_view FACEBOOK_LOGIN_COMMAND = "/login-facebook";
constexpr std::string_view LOGOUT_COMMAND = "/logout";

/// The messages that a server may send at any time. One of them taken for a login's reply would fail a login that the
/// real reply then lets in. Whatever else comes next is the login's reply, whatever its command, but for the replies to
/// the client's other requests.
constexpr std::array<std::string_view, 6> PUSHES{"/credit/changed",
                                                 SocketActions::EMERGENCY_ACTION,
                                                 SocketActions::CASINO_DISABLE,
                                                 SocketActions::USER_ACTION,
                                                 "/message",
                                                 "/timeout/exit"};

// Keeps the login's own command out of `_otherRequests`; recorded there, it would make
// `isLoginReply` pass over the very reply that is awaited.
bool isLoginCommand(std::string_view cmd) {
    return cmd == LOGIN_COMMAND || cmd == GUEST_LOGIN_COMMAND || cmd == FACEBOOK_LOGIN_COMMAND;
}

/// After this many connections lost to a login's reply that could not be read, the login counts as failed: the same
/// reply would come again each time.
constexpr int UNREADABLE_REPLIES_TOLERATED = 2;

// A role counts only in a successful reply: with `success` false, a true `user.roles.player` still
// grants nothing.
bool grantsRole(const Json& reply, std::string_view role) {
    return core::isTrueLike(core::at(reply, "success")) &&
           core::isTrueLike(core::at(core::at(reply, "user.roles"), role));
}

} // namespace

// Reads the mark that `logInPlayer` stores after a successful Facebook login. Any other text, or
// none, counts as no.
bool socialLoginStored(lobby::IApplicationService& application) {
    return application.getDefaultString(ApplicationServiceKey::FACEBOOK) ==
           ApplicationServiceKey::FACEBOOK_AUTO_LOGIN_TRUE;
}

LoginService::LoginService(ISocketService& socket, UserModel& user, const DeviceModel& device,
                           lobby::LobbyBalanceModel& lobbyBalance, lobby::CurrencyChanger& currency,
                           lobby::NotificationModel& notifications, const lobby::LobbyLocaleModel& locale,
                           lobby::IApplicationService& application, lobby::DepositorLoginRequested& depositorLogin,
                           lobby::LoginEnabled& loginEnabled, core::CommandMap& commands, core::Logger& logger)
    : _socket(socket), _user(user), _device(device), _lobbyBalance(lobbyBalance), _currency(currency),
      _notifications(notifications), _locale(locale), _application(application), _depositorLogin(depositorLogin),
      _loginEnabled(loginEnabled), _commands(commands), _logger(logger), _reply(socket) {
    // Notes what else is written during a login's wait, so that the answers to it are not mistaken
    // for the login's.
    socket.written.add(_scope, [this](const std::string& cmd) {
        if (_reply.waiting() && !isLoginCommand(cmd))
            _otherRequests.insert(cmd);
    });
    // A skipped line may have been the awaited reply. The flag stays up until the connection ends
    // or a readable reply arrives.
    socket.lineSkipped.add(_scope, [this] { _unreadReply = _unreadReply || _reply.waiting(); });
    socket.connectionEnded.add(_scope, this, &LoginService::onConnectionEnded);
}

void LoginService::login() {
    send(LOGIN_COMMAND, LoginType::NORMAL_LOGIN, {{"username", _user.username}, {"password", _user.password}});
    _logger.debug("login reqeuested \n{}\n********", _user.username);
}

void LoginService::loginWithFacebook(const social::FacebookAPILoginResponseVO& profile) {
    using core::toJson;
    send(FACEBOOK_LOGIN_COMMAND, LoginType::FACEBOOK_LOGIN,
         {{"name", {{"first", toJson(profile.firstName)}, {"last", toJson(profile.lastName)}}},
          {"gender", toJson(profile.gender)},
          {"email", toJson(profile.email)},
          {"facebook_id", toJson(profile.facebookId)},
          {"facebok_name", toJson(profile.facebookName)}, // the server's spelling
          {"facebook_picture", toJson(profile.facebookPicture)},
          {"facebook_locale", toJson(profile.facebookLocale)},
          {"facebook_timezone", toJson(profile.facebookTimezone)},
          {"facebook_updated_time", toJson(profile.facebookUpdatedTime)}});
}

void LoginService::loginWithGuest(std::string_view udid) {
    send(GUEST_LOGIN_COMMAND, LoginType::GUEST_LOGIN, {{"deviceId", udid}});
}

void LoginService::send(std::string_view cmd, std::string_view loginType, Json data) {
    // The wait would pass to this login and take the other's reply for its own, with this one's kind. A social login
    // goes out only once its profile has come, so a tap on another kind of login can come in between.
    if (_reply.waiting()) {
        _logger.info("A {} is refused while another login is under way", loginType);
        return;
    }
    const auto& currency = _currency.currencyConfigVO;
    // Set when the login is sent, not when it succeeds. Guest logins follow the Facebook setting,
    // as only the normal kind is singled out.
    _currency.balanceCurrencyEnabled =
        loginType == LoginType::NORMAL_LOGIN ? currency.normalCurrencyEnabled : currency.facebookCurrencyEnabled;
    // Kept for `logInPlayer`, since the reply is not asked which kind of login it answers.
    _requestedType = loginType;
    data["deviceToken"] = tokenOrNull(_device.deviceToken());
    // Commands left from an earlier login would make this one pass over a reply that bears one of
    // them.
    _otherRequests.clear();
    // The wait begins before the send, so that it already holds when the socket reports what it
    // has written.
    _reply.awaitMatching(
        cmd, [this](const Json& message) { return isLoginReply(message); },
        [this](const Json& reply) { onReply(reply); });
    _socket.sendToServer({{"cmd", cmd}, {"data", std::move(data)}});
}

// If `/hello` was written during the wait, a `/hello` message and a `/message` push are both
// passed over, while `/login` or an unfamiliar command is accepted.
bool LoginService::isLoginReply(const Json& message) const {
    const std::string_view cmd = commandOf(message);
    return std::ranges::find(PUSHES, cmd) == PUSHES.end() && !_otherRequests.contains(std::string(cmd));
}

void LoginService::onConnectionEnded() {
    // The first such loss raises the count to 1, and 1 < 2 returns; the second reaches 2 and fails
    // the login. A connection that ends without a skipped line leaves the count as it is.
    if (!std::exchange(_unreadReply, false) || ++_unreadLosses < UNREADABLE_REPLIES_TOLERATED)
        return;
    _unreadLosses = 0;
    // The automatic login is withdrawn along with the failure, because trying it again would meet
    // the same reply.
    _user.automaticLoginOwed = {};
    _user.loginFailureOwed = true;
    _logger.warn("The login's reply could not be read on {} connections in a row, so the login failed",
                 UNREADABLE_REPLIES_TOLERATED);
}

void LoginService::onReply(const Json& reply) {
    // Any readable reply settles the attempt, a refusal included, so the owed login and the count
    // of unreadable losses are both dropped.
    _user.automaticLoginOwed = {};
    _unreadReply = false;
    _unreadLosses = 0;
    _logger.trace(fmt::format("===onDataReceived===  {}", core::isTrueLike(core::at(reply, "success"))));
    _logger.trace(core::maskedText(reply));
    _logger.trace("=======");
    const bool player = grantsRole(reply, "player");
    const Json& balance = core::at(reply, "balance");
    const auto amount = core::asMoney(balance);
    const auto token = core::asText(core::at(reply, "userToken"));
    // All three are needed before any model is touched, so an incomplete reply leaves the user and
    // the balance as they were.
    if (player && amount && token && !token->empty()) {
        logInPlayer(reply, *amount, *token);
        return;
    }
    _commands.execute<RevealStartScreenCommand>();
    // The player role is tested first and does not fall through: without a balance or token the
    // login fails, even if the reply also grants another role. Depositor likewise comes before
    // operator.
    if (player) {
        // Let in, the player would be shown a balance that they do not have, or be refused at the hello.
        if (!amount)
            _logger.warn("The login reply's balance is no amount of money, since {}, so the login failed",
                         core::moneyFault(balance));
        else
            _logger.warn("The login reply has no user token, so the login failed");
        _notifications.showNotificationMessage(_locale.getMessage(lobby::LobbyMessageID::LOGIN_FAILED));
    } else if (grantsRole(reply, "depositor")) {
        // Nothing else follows such a login, so the form must not stay locked.
        _loginEnabled.dispatch({.enabled = true});
        _depositorLogin.dispatch();
    } else if (grantsRole(reply, "operator"))
        _user.setUserType(lobby::UserType::OPERATOR);
    else
        _notifications.showNotificationMessage(_locale.getMessage(lobby::LobbyMessageID::LOGIN_FAILED));
}

void LoginService::logInPlayer(const Json& reply, core::Money balance, const std::string& userToken) {
    _user.userVO = core::fromJson<UserVO>(core::at(reply, "user"));
    _user.loginType = _requestedType;
    if (_requestedType == LoginType::FACEBOOK_LOGIN) {
        // This mark is what `socialLoginStored` reads later. Normal and guest logins leave it
        // unchanged.
        _application.setDefaultString(ApplicationServiceKey::FACEBOOK, ApplicationServiceKey::FACEBOOK_AUTO_LOGIN_TRUE);
        _logger.trace("CREATE FACEBOOK AUTO");
    } else if (_requestedType == LoginType::NORMAL_LOGIN) {
        // The server's form of the name replaces what was typed, so this must follow the filling
        // of `userVO`.
        _user.username = _user.userVO->username;
    }
    _lobbyBalance.setBalance(balance);
    _user.userToken = userToken;
    // Comes last, so that the profile, balance and token are in place once the user counts as a
    // player.
    _user.setUserType(lobby::UserType::PLAYER);
}

// Reads both tokens from the models at the time of the call, so it must run before they are
// cleared. It neither waits for an answer nor changes the user.
void LogoutService::logout() {
    _socket.sendToServer(
        {{"cmd", LOGOUT_COMMAND},
         {"data", {{"userToken", tokenOrNull(_user.userToken)}, {"deviceToken", tokenOrNull(_device.deviceToken())}}}});
}

} // namespace korvane::net
