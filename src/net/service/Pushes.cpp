/*
 * Picks out of the socket's traffic the messages that carry a balance, a switch, an order or a
 * text for the player, and passes them on. `init` hooks a service's `onMessage` to `dataReceived`,
 * where it sees every message and selects its own by `commandOf`. Results leave as signals or
 * notifications, and some switches are also written to the `UserModel`. The services share the
 * socket but keep no state in common.
 */
#include "net/service/Pushes.hpp"

#include "core/Json.hpp"
#include "core/Logger.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/model/vo/Vocabulary.hpp"
#include "net/service/Request.hpp"
#include "net/service/SocketService.hpp"

namespace korvane::net {

namespace {

using core::Json;
using Key = SocketActionProperities;

constexpr std::string_view CREDIT_CHANGED = "/credit/changed";
constexpr std::string_view MESSAGE = "/message";

// Empty if the key is missing, which is not the same as off: an empty optional compared with
// `false` gives false, so a switch that the server left out changes nothing.
std::optional<bool> switchIn(const Json& data, std::string_view key) {
    return data.contains(key) ? std::optional(core::isTrueLike(data.at(key))) : std::nullopt;
}

std::string textIn(const Json& data, std::string_view key) {
    return core::asText(core::at(data, key)).value_or("");
}

} // namespace

void BalanceSocketService::init() {
    _socket.dataReceived.add(_scope, this, &BalanceSocketService::onMessage);
}

void BalanceSocketService::onMessage(const SocketDataReceivedVO& received) {
    const Json& message = *received.objectFromServer;
    if (commandOf(message) != CREDIT_CHANGED)
        return;
    // A null balance is passed over in silence, while a value that cannot be read as money is
    // logged with its fault.
    const Json& balance = core::at(message, "data.currentBalance");
    if (const auto amount = core::asMoney(balance))
        _newBalance.dispatch({.balance = *amount});
    else if (!balance.is_null())
        _logger.warn("A balance pushed by the server is passed over, since {}: {}", core::moneyFault(balance),
                     core::jsonText(balance));
}

void ServerRequestedActionsService::init() {
    _socket.dataReceived.add(_scope, this, &ServerRequestedActionsService::onMessage);
}

void ServerRequestedActionsService::onMessage(const SocketDataReceivedVO& received) {
    const auto cmd = commandOf(*received.objectFromServer);
    const Json& data = core::at(*received.objectFromServer, "data");
    if (cmd == SocketActions::EMERGENCY_ACTION)
        applySwitches(data);
    else if (cmd == SocketActions::CASINO_DISABLE)
        _casinoDisabled.dispatch({.value = false});
    else if (cmd == SocketActions::USER_ACTION && switchIn(data, Key::FORCE_LOGOUT) == true)
        requestLogout(Key::FORCE_LOGOUT);
}

// One message can carry several switches. They are handled one by one, and the rest still apply
// after a logout has been requested.
void ServerRequestedActionsService::applySwitches(const Json& data) {
    if (switchIn(data, Key::CAN_LOGIN) == false) {
        store(&SwitchersVO::canLogin, false);
        requestLogout(Key::CAN_LOGIN);
    }
    // Stored before the signal goes out, so a listener that reads the user's switchers finds the
    // new value.
    if (const auto on = switchIn(data, Key::CAN_PLAY_GAME)) {
        store(&SwitchersVO::canPlayGame, *on);
        _canPlayGameModified.dispatch({.value = *on});
    }
    if (const auto on = switchIn(data, Key::CAN_PLAY_GAMBLE))
        store(&SwitchersVO::canPlayGamble, *on);
    if (const auto open = switchIn(data, Key::CAN_ENTER_STORE))
        _casinoDisabled.dispatch({.value = *open});
}

// Does nothing while the user has no switchers. The signals of `applySwitches` go out all the
// same.
void ServerRequestedActionsService::store(bool SwitchersVO::*switcher, bool on) {
    if (_user.switchers)
        (*_user.switchers).*switcher = on;
}

void ServerRequestedActionsService::requestLogout(std::string_view action) {
    _logoutRequested.dispatch({.logout = true, .action = std::string(action)});
}

void MessageService::init() {
    _socket.dataReceived.add(_scope, this, &MessageService::onMessage);
}

void MessageService::onMessage(const SocketDataReceivedVO& received) {
    if (commandOf(*received.objectFromServer) != MESSAGE)
        return;
    const Json& data = core::at(*received.objectFromServer, "data");
    // A text directly in `data` wins: the `messages` list is looked at only when that text is
    // missing or empty.
    if (!textIn(data, "message").empty()) {
        show(data);
    } else if (const Json& messages = core::at(data, "messages"); messages.is_array()) {
        for (const Json& element : messages)
            show(core::at(element, "data"));
    }
}

void MessageService::show(const Json& data) {
    _notifications.showNotificationMessage(textIn(data, "title") + "\n\n" + textIn(data, "message"));
}

} // namespace korvane::net
