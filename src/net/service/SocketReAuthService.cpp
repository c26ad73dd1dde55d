/*
 * Sends a `/reconnect` request with the caller's tokens and raises the `data` of its reply as a
 * signal; a second call replaces the first one's wait.
 */
#include "net/service/SocketReAuthService.hpp"

#include "core/JsonMapping.hpp"
#include "game/model/vo/Credits.hpp"
#include "net/service/SocketService.hpp"

namespace korvane::net {

namespace {

constexpr std::string_view RECONNECT_COMMAND = "/reconnect";

} // namespace

void SocketReAuthService::reAuth(std::string_view userToken, std::string_view deviceToken) {
    _reply.await(RECONNECT_COMMAND, [this](const core::Json& reply) {
        _reAuthed.dispatch(core::fromJson<ReAuthVO>(core::at(reply, "data")));
    });
    // Built by hand because `makeRequest` would take the tokens from the models.
    _socket.sendToServer({{"cmd", RECONNECT_COMMAND},
                          {"userToken", tokenOrNull(userToken)},
                          {"deviceToken", tokenOrNull(deviceToken)},
                          {"data", core::Json::object()}});
}

} // namespace korvane::net
