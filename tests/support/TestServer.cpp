/*
 * Carries bytes between the client's sockets and a sandbox in the same process. What a socket
 * writes is listed at once but waits in its link until an exchange hands it to the sandbox;
 * replies are altered line by line and go back as events in the inbox. The link is shared by
 * socket and server, since either side may let go of it first.
 */
#include "support/TestServer.hpp"

#include "net/service/LineBuffer.hpp"
#include "net/service/Request.hpp"
#include "platform/Inbox.hpp"

#include <cerrno>
#include <stdexcept>

namespace korvane::test {

using net::LineBuffer;

/// One connection. It outlives the client's close until the bytes written before have reached the sandbox.
struct TestServer::Link {
    sandbox::ConnectionId id = 0;
    Socket* socket = nullptr; // null once the client has closed
    std::string requests;
    LineBuffer replies;
    // Replies that are already altered, but wait because of the limit on bytes per frame.
    std::string unsent;
};

class TestServer::Socket final : public platform::ISocket {
public:
    Socket(TestServer& server, platform::Transport transport) : _server(server), _transport(transport) {}
    ~Socket() override { close(); }

    void connect(const std::string&, int) override {
        // In use from the first attempt until a close, so an attempt that gets no answer blocks
        // further ones until the client closes the socket.
        if (std::exchange(_inUse, true))
            return;
        post([this] { finishConnecting(); });
    }

    void write(std::string_view bytes) override {
        if (!connected())
            return;
        _link->requests += bytes;
        // The bytes are queued as they come, but a request is listed only when its line is
        // complete.
        _written.append(bytes, [this](std::string_view line) { _server.note(line); });
    }

    void close() override {
        // The link may stay with the server to pass on its last requests. Clearing its pointer
        // keeps the server from posting to a socket that is gone.
        if (_link)
            std::exchange(_link, nullptr)->socket = nullptr;
        _inUse = false;
        _connection.clear();
    }

    bool connected() const override { return _link != nullptr; }

    void postBytes(std::string bytes) {
        post([this, bytes = std::move(bytes)] { received.dispatch(bytes); });
    }

    void postClosed() {
        post([this] {
            close();
            closed.dispatch();
        });
    }

private:
    void post(std::function<void()> event) { _server._inbox.post(_connection.guard(std::move(event))); }

    void finishConnecting() {
        // Checked before the refusal, so an attempt that is to stay unanswered does so even while
        // the server is stopped or offline.
        const Unanswered unanswered = _server.unanswered;
        if (unanswered == Unanswered::Connects ||
            (unanswered == Unanswered::Handshakes && _transport == platform::Transport::Tls))
            return;
        if (!_server._listening || !_server._online) {
            // Closing first frees the socket, so a listener to the failure can connect again
            // straight away.
            close();
            failed.dispatch({.id = ECONNREFUSED, .text = "Connection refused"});
            return;
        }
        _link = std::make_shared<Link>(Link{.id = _server._sandbox.connect(), .socket = this});
        // The link is in place before the event, so a listener can write at once.
        _server._links.push_back(_link);
        opened.dispatch();
    }

    TestServer& _server;
    platform::Transport _transport;
    std::shared_ptr<Link> _link;
    LineBuffer _written;
    bool _inUse = false;
    core::Scope _connection;
};

TestServer::TestServer(platform::Inbox& inbox, sandbox::SandboxOptions options)
    : _inbox(inbox), _sandbox(std::move(options)) {}

TestServer::~TestServer() = default;

std::unique_ptr<platform::ISocket> TestServer::createSocket(platform::Transport transport) {
    return std::make_unique<Socket>(*this, transport);
}

void TestServer::sendRaw(std::string bytes) {
    // Brings out earlier replies first. The raw bytes then skip the queue of unsent ones, so the
    // limit per frame does not apply to them, though the read size does.
    exchange();
    for (const auto& link : _links)
        deliver(*link, bytes);
}

void TestServer::alterNextReply(const std::string& cmd, Alteration alteration) {
    alterReplies(cmd, [this, cmd, alteration = std::move(alteration)](Json& reply) {
        // Removed before the call, so that the alteration can set another for the same command.
        // One set earlier for that command has been replaced and does not return.
        _alterations.erase(cmd);
        alteration(reply);
    });
}

void TestServer::repeatNext(const std::string& cmd) {
    repeats = [this, cmd, earlier = repeats](const Json& message) {
        if (net::commandOf(message) != cmd)
            return earlier && earlier(message);
        repeats = earlier;
        return true;
    };
}

void TestServer::dropConnection() {
    // Passes on what is not held. The holds end only after the links are closed; ended sooner,
    // they would let the held traffic through.
    exchange();
    for (const auto& link : std::vector(_links))
        close(link);
    _holdingReplies = _holdingRequests = false;
}

void TestServer::stop() {
    dropConnection();
    _listening = false;
}

void TestServer::setOnline(bool online) {
    _online = online;
    _inbox.post([this] { changed.dispatch(); });
}

std::vector<Json> TestServer::requestsOf(std::string_view cmd) const {
    std::vector<Json> found;
    std::ranges::copy_if(requests, std::back_inserter(found),
                         [&](const Json& request) { return net::commandOf(request) == cmd; });
    return found;
}

// The reference points into the list of requests, so it may not outlast the next write or a
// clearing of the list.
const Json& TestServer::lastRequest(std::string_view cmd) const {
    const auto found = std::find_if(requests.rbegin(), requests.rend(),
                                    [&](const Json& request) { return net::commandOf(request) == cmd; });
    if (found == requests.rend())
        throw std::runtime_error("The client has sent no " + std::string(cmd));
    return *found;
}

std::vector<std::string> TestServer::commands() const {
    std::vector<std::string> names;
    for (const Json& request : requests) {
        if (const auto cmd = net::commandOf(request); cmd != "/log")
            names.emplace_back(cmd);
    }
    return names;
}

bool TestServer::hasTraffic() const {
    return std::ranges::any_of(_links, [this](const auto& link) {
        return (!_holdingRequests && !link->requests.empty()) || (!_holdingReplies && !link->unsent.empty());
    });
}

void TestServer::exchange() {
    // Loops over a copy, because closing a link removes it from the list.
    for (const auto& link : std::vector(_links)) {
        // Requests go first, so replies that the sandbox writes to them at once leave in the same
        // exchange. Held replies stay in the sandbox unaltered, so an alteration set during the
        // hold still applies to them.
        const bool cut = (!_holdingRequests && !forwardRequests(*link)) || (!_holdingReplies && !forwardReplies(*link));
        // A link whose client has closed stays until its last requests are through, also while
        // they are held.
        if (cut || (!link->socket && link->requests.empty()))
            close(link);
    }
}

void TestServer::close(const std::shared_ptr<Link>& link) {
    _precede.clear();
    _sandbox.disconnect(link->id);
    // The socket counts as connected until this event runs. What it writes until then is still
    // listed, but no longer reaches the sandbox.
    if (link->socket)
        link->socket->postClosed();
    std::erase(_links, link);
}

void TestServer::note(std::string_view line) {
    requests.push_back(core::parseJson(line));
    requested.dispatch(requests.back());
}

bool TestServer::forwardRequests(Link& link) {
    while (!link.requests.empty()) {
        if (cutsHere())
            return false;
        // Takes one line with its line feed, or the rest if there is none: "a\nb" goes as "a\n"
        // and then "b". Single lines let a test cut between two requests.
        const std::size_t length = std::min(link.requests.find('\n'), link.requests.size() - 1) + 1;
        _sandbox.receive(link.id, link.requests.substr(0, length));
        link.requests.erase(0, length);
        if (cutsHere())
            return false;
    }
    return true;
}

bool TestServer::forwardReplies(Link& link) {
    // The lines after a cut are lost with the connection.
    bool open = true;
    link.replies.append(_sandbox.takeOutput(link.id), [&](std::string_view line) {
        if (!open || cutsHere()) {
            open = false;
            return;
        }
        link.unsent += altered(line);
        open = !cutsHere();
    });
    // With a limit of 10, 25 unsent bytes leave as 10, 10 and 5 in three exchanges. After a cut,
    // one such portion still goes out and the rest is lost.
    const std::size_t count = bytesPerFrame == 0 ? std::string::npos : bytesPerFrame;
    deliver(link, link.unsent.substr(0, count));
    link.unsent.erase(0, count);
    return open;
}

void TestServer::deliver(const Link& link, const std::string& bytes) const {
    // With a read size of 4, 10 bytes arrive as 4, 4 and 2, even in the middle of a line. Empty
    // input posts nothing.
    const std::size_t step = readSize == 0 ? bytes.size() : readSize;
    for (std::size_t from = 0; link.socket && from < bytes.size(); from += step)
        link.socket->postBytes(bytes.substr(from, step));
}

std::string TestServer::altered(std::string_view line) {
    Json message = core::parseJson(line);
    const auto found = _alterations.find(std::string(net::commandOf(message)));
    // A copy, since an alteration may remove itself.
    if (const Alteration alteration = found == _alterations.end() ? nullptr : found->second)
        alteration(message);
    if (message.is_null())
        return "";
    // Such a line skips the messages queued ahead, the signal and the repeat.
    if (message.is_string())
        return message.get<std::string>().append(LineBuffer::TERMINATOR);
    std::string bytes;
    // The command is read again, since the alteration may have changed it. Extracting the queued
    // messages sends them just once, in the order they were added and without alteration.
    if (const auto ahead = _precede.extract(std::string(net::commandOf(message)))) {
        for (const Json& earlier : ahead.mapped()) {
            replying.dispatch(earlier);
            bytes += core::jsonText(earlier).append(LineBuffer::TERMINATOR);
        }
    }
    replying.dispatch(message);
    bytes += core::jsonText(message).append(LineBuffer::TERMINATOR);
    // A copy, since it may replace itself.
    if (const auto repeat = repeats; !repeat || !repeat(message))
        return bytes;
    replying.dispatch(message);
    return bytes + core::jsonText(message).append(LineBuffer::TERMINATOR);
}

} // namespace korvane::test
