#include "net/service/SocketService.hpp"

#include "core/Frame.hpp"
#include "core/Json.hpp"
#include "core/Logger.hpp"
#include "net/service/Request.hpp"
#include "platform/network/Network.hpp"

namespace korvane::net {

namespace {

constexpr int LOG_INDENT = 4;

} // namespace

SocketService::SocketService(platform::INetwork& network, core::NextFrame& nextFrame, core::Logger& logger,
                             lobby::SocketServiceConnected& socketConnected,
                             lobby::SocketDisconnected& socketDisconnected)
    : _network(network), _nextFrame(nextFrame), _logger(logger), _socketConnected(socketConnected),
      _socketDisconnected(socketDisconnected) {}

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
    _heldRequest = std::move(held);
}

void SocketService::initializeService(std::string address, int port) {
    _address = std::move(address);
    _port = port;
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
    if (_socket && !connected() && !_address.empty() && _port != 0)
        _socket->connect(_address, _port);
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

void SocketService::onOpened() {
    _logger.debug("Socket Connection Opened");
    _socketConnected.dispatch();
    if (const auto held = std::exchange(_heldRequest, nullptr))
        sendToServer(*held);
}

void SocketService::onReceived(const std::string& bytes) {
    // The bytes themselves are never logged: a read can end between a secret and its key.
    _buffer.append(bytes, [this](std::string_view line) { queueMessage(line); });
    if (_buffer.overflowed()) {
        close();
        _logger.error("The server sent a line of more than {} bytes", LineBuffer::MAX_LINE_BYTES);
        reportLoss();
    }
}

void SocketService::queueMessage(std::string_view line) {
    if (line.empty())
        return;
    _logger.debug("<<<<<<<<< RESPONSE RECEIVED >>>>>>>>>");
    core::Json message;
    try {
        message = core::parseJson(line);
    } catch (const std::runtime_error& failure) {
        _logger.debug("Skipping a line: {}", failure.what());
        return;
    }
    if (!message.is_object()) {
        _logger.debug("Skipping a line: not a JSON object");
        return;
    }
    _logger.debug("{}", core::maskedText(message, LOG_INDENT));
    _nextFrame.dispatch(_scope, dataReceived, {.objectFromServer = core::share(std::move(message))});
}

void SocketService::onClosed() {
    _logger.debug("SOCKET CLOSED ");
    reportLoss();
}

void SocketService::onFailed(const platform::NetworkError& error) {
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
    _buffer.clear();
    connectionEnded.dispatch();
}

void SocketService::reportLoss() {
    _buffer.clear();
    connectionEnded.dispatch();
    _socketDisconnected.dispatch();
}

} // namespace korvane::net
