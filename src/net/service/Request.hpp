#pragma once

#include "core/Record.hpp"
#include "core/Scope.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace korvane::net {

class DeviceModel;
class ISocketService;
class UserModel;
struct SocketDataReceivedVO;

/// A token as it goes on the wire: null while there is none.
core::Json tokenOrNull(std::string_view token);

/// The standard envelope: `cmd`, both tokens as they are now, and `data`. A game's request adds its `gameToken`.
core::Json makeRequest(std::string_view cmd, const UserModel& user, const DeviceModel& device, core::Json data);
/// The standard envelope with an empty `data`.
core::Json makeRequest(std::string_view cmd, const UserModel& user, const DeviceModel& device);

/// A message's `cmd`; empty if it has none.
std::string_view commandOf(const core::Json& message);

/// Whether the client waits for a reply, or only takes it when it comes.
enum class Awaited : bool { No, Yes };

/// Waits for one reply and passes over all other messages. A service holds one for each reply it can be waiting for.
///
/// The end of the connection ends the wait, whether it was lost or closed by the client, and so does a send that finds
/// none: to hear the reply to a held request, wait after sending. Waiting again replaces the earlier wait, so one
/// reply is handled once. An awaited reply that does not come in time ends the connection (`awaitReply`).
class ReplyListener {
public:
    /// Gets the whole message. The wait has ended by then, so it may start another.
    using Handler = std::function<void(const core::Json& reply)>;
    using Test = std::function<bool(const core::Json& message)>;

    explicit ReplyListener(ISocketService& socket);

    void await(std::string_view cmd, Handler handler, Awaited awaited = Awaited::Yes);
    /// `request` names what is awaited, in the log.
    void awaitMatching(std::string_view request, Test isReply, Handler handler, Awaited awaited = Awaited::Yes);
    /// Ends the listening when `owner` is cleared too, until the next wait: for a reply that nothing waits for, whose
    /// handler has no use beyond what `owner` belongs to.
    void endWith(core::Scope& owner);
    void cancel();
    bool waiting() const { return _listener.active(); }

private:
    class Owned;

    void listen();
    void onMessage(const SocketDataReceivedVO& received);

    ISocketService& _socket;
    Test _isReply;
    Handler _handler;
    core::Subscription _listener;
    core::Subscription _wait;
    std::shared_ptr<Owned> _owned;
    core::Scope _scope;
};

} // namespace korvane::net
