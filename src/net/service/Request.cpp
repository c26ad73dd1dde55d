#include "net/service/Request.hpp"

#include "core/Json.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/service/SocketService.hpp"

namespace korvane::net {

using core::Json;

Json tokenOrNull(std::string_view token) {
    return token.empty() ? Json() : Json(token);
}

Json makeRequest(std::string_view cmd, const UserModel& user, const DeviceModel& device, Json data) {
    return {{"cmd", cmd},
            {"userToken", tokenOrNull(user.userToken)},
            {"deviceToken", tokenOrNull(device.deviceToken())},
            {"data", std::move(data)}};
}

Json makeRequest(std::string_view cmd, const UserModel& user, const DeviceModel& device) {
    return makeRequest(cmd, user, device, Json::object());
}

std::string_view commandOf(const Json& message) {
    const Json& cmd = core::at(message, "cmd");
    return cmd.is_string() ? std::string_view(cmd.get_ref<const std::string&>()) : std::string_view();
}

/// Held by the listener and adopted by the scope that the listening also ends with: the scope holds it weakly, so it
/// is harmless once the listener has gone or has waited again.
class ReplyListener::Owned final : public core::Cancellable {
public:
    explicit Owned(ReplyListener& listener) : _listener(listener) {}

private:
    void onCancel() override { _listener.cancel(); }

    ReplyListener& _listener;
};

ReplyListener::ReplyListener(ISocketService& socket) : _socket(socket) {
    // A logout closes the connection without losing it, and the replies still owed on it never come.
    socket.connectionEnded.add(_scope, this, &ReplyListener::cancel);
}

void ReplyListener::await(std::string_view cmd, Handler handler, Awaited awaited) {
    awaitMatching(
        cmd, [cmd = std::string(cmd)](const Json& message) { return commandOf(message) == cmd; }, std::move(handler),
        awaited);
}

void ReplyListener::awaitMatching(std::string_view request, Test isReply, Handler handler, Awaited awaited) {
    _isReply = std::move(isReply);
    _handler = std::move(handler);
    _owned.reset();
    _wait.cancel();
    if (awaited == Awaited::Yes)
        _wait = _socket.awaitReply(_scope, std::string(request));
    listen();
}

void ReplyListener::endWith(core::Scope& owner) {
    _owned = std::make_shared<Owned>(*this);
    owner.adopt(_owned);
}

void ReplyListener::cancel() {
    _listener.cancel();
    _wait.cancel();
}

void ReplyListener::listen() {
    _listener = _socket.dataReceived.addOnce(_scope, this, &ReplyListener::onMessage);
}

void ReplyListener::onMessage(const SocketDataReceivedVO& received) {
    const Json& message = *received.objectFromServer;
    if (_isReply(message)) {
        _wait.cancel();
        std::exchange(_handler, nullptr)(message);
    } else
        listen();
}

} // namespace korvane::net
