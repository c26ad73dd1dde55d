#pragma once

#include "lobby/signal/SessionEvents.hpp"
#include "net/service/Request.hpp"

namespace korvane::net {

/// Greets the server for a player who is logged in.
class IHelloSocketService {
public:
    virtual ~IHelloSocketService() = default;

    /// The reply replaces the user's switches, and is raised as `HelloAvailable`.
    virtual void sendHello() = 0;
};

class HelloSocketService final : public IHelloSocketService {
public:
    HelloSocketService(ISocketService& socket, UserModel& user, const DeviceModel& device,
                       lobby::HelloAvailable& helloAvailable)
        : _socket(socket), _user(user), _device(device), _helloAvailable(helloAvailable), _reply(socket) {}

    void sendHello() override;

private:
    void onReply(const core::Json& reply);

    ISocketService& _socket;
    UserModel& _user;
    const DeviceModel& _device;
    lobby::HelloAvailable& _helloAvailable;
    ReplyListener _reply;
};

} // namespace korvane::net
