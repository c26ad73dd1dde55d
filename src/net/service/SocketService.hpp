#pragma once

#include "core/Record.hpp"
#include "core/Scope.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "net/service/LineBuffer.hpp"

#include <memory>
#include <string>
#include <vector>

namespace korvane::core {
class Logger;
class NextFrame;
class TimerClock;
} // namespace korvane::core

namespace korvane::lobby {
class LobbyModel;
}

namespace korvane::platform {
class INetwork;
class ISocket;
struct NetworkError;
} // namespace korvane::platform

namespace korvane::net {

/// The one connection to the game server: a JSON object a line, in both directions. It knows nothing of commands.
class ISocketService {
public:
    virtual ~ISocketService() = default;

    /// Every message from the server, a frame after it arrived. A lost connection removes all listeners.
    lobby::SocketDataReceived dataReceived;
    /// The `cmd` of each request as it goes on the wire: inside the send or, for a held one, at the next connection.
    core::Signal<std::string> written;
    /// No reply will come to what was written so far: the connection was lost, or closed by the client.
    core::Signal<> connectionEnded;
    /// A line came that is no message, and was skipped: the reply it may have been is lost.
    core::Signal<> lineSkipped;
    /// Counts only before the first `initializeService`.
    bool useSecureSocket = true;

    /// Without a connection this raises `SocketDisconnected`, which ends a running game before the call returns, and
    /// holds the request for the next connection in place of any held before.
    virtual void sendToServer(const core::Json& request) = 0;
    /// Someone waits for the reply to `request`, until the handle is cancelled or its scope ends. A reply that has not
    /// come after the server entry's `replyTimeout` seconds of connection ends the connection as a lost one, so that
    /// the player does not wait for good. Without a connection the time starts at the next.
    virtual core::Subscription awaitReply(core::Scope& scope, std::string request) = 0;
    /// Whether someone waits for a reply now, with its time running or held until the next connection.
    virtual bool awaitsReply() const = 0;

    virtual void initializeService(std::string address, int port) = 0;
    /// Does nothing while connecting or connected, or without an address and a port. The outcome always comes later:
    /// an attempt that has not opened after the server entry's `connectTimeout` seconds is given up and fails as a
    /// lost one.
    virtual void connectSocket() = 0;
    /// A close made by the client raises no `SocketDisconnected`.
    virtual void reconnectSocket() = 0;
    virtual void disconnect() = 0;
    virtual bool connected() const = 0;
    /// Milliseconds for the next attempt to wait, so that a server that takes connections and cannot keep them is not
    /// hammered: none after a connection on which the server spoke, then 1 s, doubling up to 30 s with each attempt in
    /// a row that ended before it did. A change of the device's network starts again from none.
    virtual double retryPause() const = 0;
};

class SocketService final : public ISocketService {
public:
    SocketService(platform::INetwork& network, core::NextFrame& nextFrame, core::TimerClock& timers,
                  const lobby::LobbyModel& lobby, core::Logger& logger, lobby::SocketServiceConnected& socketConnected,
                  lobby::SocketDisconnected& socketDisconnected);
    ~SocketService() override;

    void sendToServer(const core::Json& request) override;
    core::Subscription awaitReply(core::Scope& scope, std::string request) override;
    bool awaitsReply() const override;
    void initializeService(std::string address, int port) override;
    void connectSocket() override;
    void reconnectSocket() override;
    void disconnect() override;
    bool connected() const override;
    double retryPause() const override;

private:
    class Wait;

    void onOpened();
    void onConnectOverdue();
    void onReceived(const std::string& bytes);
    void onClosed();
    void onFailed(const platform::NetworkError& error);
    void queueMessage(std::string_view line);
    void close();
    void reportLoss();
    void startClock(const std::shared_ptr<Wait>& wait, bool lastLook = false);
    void stopClocks();
    void onOverdue(const Wait& wait);
    /// The requests whose replies are awaited, oldest first, but for those already warned of an unreadable line, which
    /// now are; empty if there are none.
    std::string awaitedUnwarned();

    platform::INetwork& _network;
    core::NextFrame& _nextFrame;
    core::TimerClock& _timers;
    const lobby::LobbyModel& _lobby;
    core::Logger& _logger;
    lobby::SocketServiceConnected& _socketConnected;
    lobby::SocketDisconnected& _socketDisconnected;
    std::unique_ptr<platform::ISocket> _socket;
    std::string _address;
    int _port = 0;
    LineBuffer _buffer;
    core::SharedJson _heldRequest;
    std::vector<std::shared_ptr<Wait>> _waits;
    /// The bound of the attempt under way; active while one is.
    core::Subscription _connecting;
    /// Whether the server has sent a readable message on this connection.
    bool _heard = false;
    /// The attempts in a row that ended before the server spoke on them.
    int _failedAttempts = 0;
    core::Scope _scope;
};

} // namespace korvane::net
