/*
 * Sends the greeting for the current user and device, then reads the reply's `data` into a
 * `HelloVO` that updates the user and is passed on.
 */
#include "net/service/HelloSocketService.hpp"

#include "core/JsonMapping.hpp"
#include "net/model/UserModel.hpp"
#include "net/service/SocketService.hpp"

namespace korvane::net {

namespace {

constexpr std::string_view HELLO_COMMAND = "/hello";

} // namespace

void HelloSocketService::sendHello() {
    _socket.sendToServer(makeRequest(HELLO_COMMAND, _user, _device));
    _reply.await(HELLO_COMMAND, [this](const core::Json& reply) { onReply(reply); });
}

void HelloSocketService::onReply(const core::Json& reply) {
    const auto hello = core::fromJson<HelloVO>(core::at(reply, "data"));
    // Stored before the signal, so that listeners already find the new switches on the user.
    _user.switchers = hello.systemCfg.switchers;
    _helloAvailable.dispatch(hello);
}

} // namespace korvane::net
