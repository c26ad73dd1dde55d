/*
 * Carries JSON objects, one to a line, over a single socket and watches over the replies that are
 * owed. `initializeService` must create the socket before `connectSocket` can do anything.
 * Received bytes collect in `_buffer`, and each full line is parsed and handed to `dataReceived`
 * on the next frame. Failures, remote closes and timeouts all end in `reportLoss`, which counts
 * them for `retryPause` and raises `SocketDisconnected`; a close by the client goes through
 * `close` alone. Both stop the clocks of the waits, and `onOpened` starts them again.
 */
#include "net/service/SocketService.hpp"

#include "core/Clock.hpp"
#include "core/Frame.hpp"
#include "core/Json.hpp"
#include "core/Logger.hpp"
#include "core/Number.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "net/service/Request.hpp"
#include "platform/network/Network.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korvane::net {

namespace {

constexpr int LOG_INDENT = 4;
constexpr double MILLISECONDS = 1000;
constexpr double FIRST_RETRY_PAUSE = 1000;
constexpr double LONGEST_RETRY_PAUSE = 30000;

} // namespace

/// A reply that someone waits for. Its time runs only while a connection is open.
class SocketService::Wait final : public core::Cancellable {
public:
    explicit Wait(std::string request) : request(std::move(request)) {}

    const std::string request;
    // Inactive while there is no connection, which is how `onOpened` tells the waits it has to
    // start.
    core::Subscription clock;
    /// Of a line that could not be read.
    bool warned = false;

private:
    void onCancel() override { clock.cancel(); }
};

SocketService::SocketService(platform::INetwork& network, core::NextFrame& nextFrame, core::TimerClock& timers,
                             const lobby::LobbyModel& lobby, core::Logger& logger,
                             lobby::SocketServiceConnected& socketConnected,
                             lobby::SocketDisconnected& socketDisconnected)
    : _network(network), _nextFrame(nextFrame), _timers(timers), _lobby(lobby), _logger(logger),
      _socketConnected(socketConnected), _socketDisconnected(socketDisconnected) {
    _network.changed.add(_scope, [this] { _failedAttempts = 0; });
}

// Defined here because `unique_ptr` needs the complete `ISocket` to delete it, and the header only
// declares that type.
SocketService::~SocketService() = default;

void SocketService::sendToServer(const core::Json& request) {
    _logger.debug(">>>>>>>>> SOCKET REQUEST <<<<<<<<<");
    _logger.debug("{}", core::maskedText(request, LOG_INDENT));
    if (connected()) {
        _socket->write(core::jsonText(request).append(LineBuffer::TERMINATOR));
        written.dispatch(std::string(commandOf(request)));
        return;
    }
    // The teardown may free whatever holds the request.
    auto held = core::share(request);
    _socketDisconnected.dispatch();
    _logger.debug("SOCKET IS NULL!!!!!!!!!!!!!");
    // Set after the dispatch, so this request also replaces one that a listener held by sending
    // during it.
    _heldRequest = std::move(held);
}

core::Subscription SocketService::awaitReply(core::Scope& scope, std::string request) {
    // Ended waits are swept out only here, so other code that walks `_waits` has to expect them.
    std::erase_if(_waits, [](const auto& wait) { return !wait->active(); });
    auto wait = std::make_shared<Wait>(std::move(request));
    _waits.push_back(wait);
    if (connected())
        startClock(wait);
    return scope.adopt(wait);
}

bool SocketService::awaitsReply() const {
    return std::ranges::any_of(_waits, [](const auto& wait) { return wait->active(); });
}

void SocketService::initializeService(std::string address, int port) {
    _address = std::move(address);
    _port = port;
    // The socket is created once. A later call only changes the address and port, which count from
    // the next connect on.
    if (_socket)
        return;
    _socket = _network.createSocket(useSecureSocket ? platform::Transport::Tls : platform::Transport::Plain);
    _socket->opened.add(_scope, this, &SocketService::onOpened);
    _socket->received.add(_scope, this, &SocketService::onReceived);
    _socket->closed.add(_scope, this, &SocketService::onClosed);
    _socket->failed.add(_scope, this, &SocketService::onFailed);
}

void SocketService::connectSocket() {
    _logger.debug("Connect Socket");
    if (!_socket || connected() || _address.empty() || _port == 0 || _connecting.active())
        return;
    // Reset before the attempt, so that one which fails without a word from the server counts in
    // `reportLoss`.
    _heard = false;
    _socket->connect(_address, _port);
    _connecting =
        _timers.after(_scope, _lobby.serverConfig.connectTimeout * MILLISECONDS, [this] { onConnectOverdue(); });
}

void SocketService::reconnectSocket() {
    close();
    connectSocket();
}

void SocketService::disconnect() {
    _logger.debug("Disconnect socket Requested");
    close();
}

bool SocketService::connected() const {
    return _socket && _socket->connected();
}

double SocketService::retryPause() const {
    if (_failedAttempts == 0)
        return 0;
    // One failure gives 1000 ms, two give 2000 and five give 16000. Six would give 32000, which is
    // cut to 30000. The loop stops at the bound, so a long row of failures cannot overflow the
    // pause.
    double pause = FIRST_RETRY_PAUSE;
    for (int attempt = 1; attempt < _failedAttempts && pause < LONGEST_RETRY_PAUSE; ++attempt)
        pause *= 2;
    return std::min(pause, LONGEST_RETRY_PAUSE);
}

void SocketService::onOpened() {
    _connecting.cancel();
    _logger.debug("Socket Connection Opened");
    // Listeners run first, so whatever they send goes out ahead of the held request. That one is
    // taken out of `_heldRequest` before it is sent, since `sendToServer` may have to hold it
    // again.
    _socketConnected.dispatch();
    if (const auto held = std::exchange(_heldRequest, nullptr))
        sendToServer(*held);
    // A reply that was awaited across the loss is owed from now on, since its request has only now been written.
    for (const auto& wait : std::vector(_waits)) {
        // A wait begun by a listener just now already has its clock from `awaitReply`. The
        // connection is tested each time because it may have gone again during the sends.
        if (wait->active() && !wait->clock.active() && connected())
            startClock(wait);
    }
}

void SocketService::onConnectOverdue() {
    _connecting.cancel();
    _logger.warn("The connection to {}:{} did not open within {} s: the attempt counts as failed", _address, _port,
                 core::shortestText(_lobby.serverConfig.connectTimeout));
    _socket->close();
    reportLoss();
}

void SocketService::onReceived(const std::string& bytes) {
    // The bytes themselves are never logged: a read can end between a secret and its key.
    _buffer.append(bytes, [this](std::string_view line) { queueMessage(line); });
    // Looked at only after `append` has returned, because `close` clears the buffer that it works
    // on.
    if (_buffer.overflowed()) {
        close();
        _logger.error("The server sent a line of more than {} bytes", LineBuffer::MAX_LINE_BYTES);
        reportLoss();
    }
}

void SocketService::queueMessage(std::string_view line) {
    // An empty line cannot have been a reply, so it raises no `lineSkipped`.
    if (line.empty())
        return;
    _logger.debug("<<<<<<<<< RESPONSE RECEIVED >>>>>>>>>");
    // A reply that cannot be read is as good as none, which the wait's bound then ends. A server that sends nothing
    // else gets one warning for each wait, not one for each line.
    const auto skip = [this](std::string_view why) {
        if (const std::string waiting = awaitedUnwarned(); !waiting.empty())
            _logger.warn("Skipping a line while the reply to {} is awaited: {}", waiting, why);
        else
            _logger.debug("Skipping a line: {}", why);
        lineSkipped.dispatch();
    };
    core::Json message;
    try {
        message = core::parseJson(line);
    } catch (const std::runtime_error& failure) {
        skip(failure.what());
        return;
    }
    if (!message.is_object()) {
        skip("not a JSON object");
        return;
    }
    _logger.debug("{}", core::maskedText(message, LOG_INDENT));
    // Only a readable object counts as the server speaking. A server that accepts connections but
    // sends nothing readable therefore still meets growing pauses.
    _heard = true;
    _failedAttempts = 0;
    _nextFrame.dispatch(_scope, dataReceived, {.objectFromServer = core::share(std::move(message))});
}

void SocketService::onClosed() {
    _connecting.cancel();
    _logger.debug("SOCKET CLOSED ");
    reportLoss();
}

void SocketService::onFailed(const platform::NetworkError& error) {
    _connecting.cancel();
    // The kind only changes the log texts: a security error is a loss like any other.
    const bool security = error.kind == platform::NetworkError::Kind::Security;
    const std::string_view heading = security ? "SECURITY SOCKET ERROR" : "IO SOCKET ERROR";
    _logger.debug("{}", heading);
    _logger.debug("{} ID: {}", heading, error.id);
    _logger.debug("{} TEXT: {}", security ? "SECURITY ERROR" : heading, error.text);
    reportLoss();
}

void SocketService::close() {
    if (connected())
        _socket->close();
    // Half a line left from this connection would otherwise run into the first line of the next.
    _buffer.clear();
    stopClocks();
    connectionEnded.dispatch();
}

// A connection on which the server spoke leaves the count at 0, so the next attempt need not wait.
// One that ended before that raises it, from 0 to 1 for example, and `retryPause` then gives 1000
// ms.
void SocketService::reportLoss() {
    if (!_heard)
        ++_failedAttempts;
    _buffer.clear();
    stopClocks();
    connectionEnded.dispatch();
    _socketDisconnected.dispatch();
}

// Runs in two steps: with a `replyTimeout` of 20, a timer of 20000 ms and then one of 0 ms with
// `lastLook` set. Only the second one ends the connection.
void SocketService::startClock(const std::shared_ptr<Wait>& wait, bool lastLook) {
    // Once the time is up, what arrived meanwhile is read first: after a long frame, as when the machine slept, the
    // reply may be waiting in the inbox, and it is delivered before the next frame's timers.
    const double delay = lastLook ? 0 : _lobby.serverConfig.replyTimeout * MILLISECONDS;
    // The pointer is weak because the wait owns this clock: a strong one would let the wait's own
    // timer keep it alive.
    wait->clock = _timers.after(_scope, delay, [this, lastLook, weak = std::weak_ptr(wait)] {
        const auto overdue = weak.lock();
        if (!overdue || !overdue->active())
            return;
        if (lastLook)
            onOverdue(*overdue);
        else
            startClock(overdue, true);
    });
}

void SocketService::stopClocks() {
    for (const auto& wait : _waits)
        wait->clock.cancel();
}

void SocketService::onOverdue(const Wait& wait) {
    _logger.warn("No reply to {} came within {} s: the connection counts as lost", wait.request,
                 core::shortestText(_lobby.serverConfig.replyTimeout));
    // The socket may already be closed, but the loss is reported either way.
    if (connected())
        _socket->close();
    reportLoss();
}

std::string SocketService::awaitedUnwarned() {
    std::vector<std::string_view> requests;
    for (const auto& wait : _waits) {
        // The flag is set only on active waits, as part of the test. With `/a` and `/b` waiting,
        // the first bad line gives "/a, /b" and the next gives an empty text, until a new wait
        // begins.
        if (wait->active() && !std::exchange(wait->warned, true))
            requests.push_back(wait->request);
    }
    return fmt::format("{}", fmt::join(requests, ", "));
}

} // namespace korvane::net
