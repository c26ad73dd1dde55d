#pragma once

#include "lobby/signal/SessionEvents.hpp"
#include "net/service/Request.hpp"

namespace korvane::net {

class ISocketReAuthService {
public:
    virtual ~ISocketReAuthService() = default;
};

/// Presents old tokens on a new connection. The client itself reconnects through the hello instead.
class SocketReAuthService final : public ISocketReAuthService {
public:
    SocketReAuthService(ISocketService& socket, lobby::SocketReAuthed& reAuthed)
        : _socket(socket), _reAuthed(reAuthed), _reply(socket) {}

    /// The answer is raised as `SocketReAuthed`.
    void reAuth(std::string_view userToken, std::string_view deviceToken);

private:
    ISocketService& _socket;
    lobby::SocketReAuthed& _reAuthed;
    ReplyListener _reply;
};

} // namespace korvane::net
