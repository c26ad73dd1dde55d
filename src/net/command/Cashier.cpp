/*
 * Shows the cashier notification with its localized text, and hands a PIN request on to the
 * cashier service.
 */
#include "net/command/Cashier.hpp"

#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "net/service/Cashier.hpp"

namespace korvane::net {

void CashierButtonClickedCommand::execute() const {
    notifications.showCashier(locale.getMessage(lobby::LobbyMessageID::POP_UP_CASHIER));
}

void RequestCashierPinCommand::execute() const {
    cashier.requestPin();
}

} // namespace korvane::net
