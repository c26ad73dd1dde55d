/*
 * Asks the server for a cashier PIN over the socket and raises the reply as `PinReceived`. The
 * request and the wait for its answer use the same command, and the answer comes back through
 * `onReply`.
 */
#include "net/service/Cashier.hpp"

#include "core/Injector.hpp"
#include "core/Json.hpp"
#include "core/Logger.hpp"
#include "net/service/SocketService.hpp"

namespace korvane::net {

namespace {

constexpr std::string_view PIN_COMMAND = "/pin";

} // namespace

void RequestCashierPinService::requestPin() {
    _logger.debug("PIN REQUESTED");
    _socket.sendToServer(makeRequest(PIN_COMMAND, _user, _device));
    _reply.await(PIN_COMMAND, [this](const core::Json& reply) { onReply(reply); });
}

void RequestCashierPinService::onReply(const core::Json& reply) {
    const core::Json& response = core::at(reply, "data.response");
    if (!response.is_object())
        return;
    _logger.debug("Pin Received ");
    // A missing PIN or expiry is passed on as empty text, so listeners must cope with both.
    _pinReceived.dispatch({.pin = core::asText(core::at(response, "pin")).value_or(""),
                           .expire = core::asText(core::at(response, "pinExpire")).value_or("")});
}

void CashierConfig::configure() const {
    injector.singleton<ICashierServiceObsolete, CashierServiceObsolete>();
}

} // namespace korvane::net
