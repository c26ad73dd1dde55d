/*
 * Accepts clients, reads their requests into the sandbox and writes its output back, all on one
 * background thread, so that the links and the sandbox need no lock while the loop runs. A pending
 * read, write or handshake holds a shared pointer to its link, while the loop's list holds weak
 * ones, so a link goes when its last operation ends. Other threads get in through `call`, which
 * posts an action to the loop, waits for it and then flushes or closes the links. The sandbox must
 * outlive the server, because links disconnect from it as they are destroyed.
 */
#include "sandbox/server/SocketServer.hpp"

#include "sandbox/Sandbox.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <fmt/format.h>

#include <array>
#include <future>
#include <list>
#include <thread>

namespace korvane::sandbox {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

constexpr std::size_t READ_SIZE = 16 * 1024;
/// A client that lets this much pile up has stopped reading.
constexpr std::size_t MOST_UNSENT = 16 << 20;

/// One client's socket. It lives as long as a read or a write is under way.
class Link : public std::enable_shared_from_this<Link> {
public:
    Link(Sandbox& sandbox, tcp::socket socket, asio::ssl::context* tls)
        : _sandbox(sandbox), _socket(std::move(socket)) {
        error_code ignored;
        _socket.set_option(tcp::no_delay(true), ignored);
        if (tls)
            _tls.emplace(_socket, *tls);
    }

    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    ~Link() { close(); }

    // Not part of the constructor, because `shared_from_this` needs an owner to exist. After a
    // failed handshake the handler lets go of the link, which destroys it.
    void start() {
        if (!_tls)
            return open();
        _tls->async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](error_code error) {
            if (!error)
                self->open();
        });
    }

    void flush() {
        if (!_connection)
            return;
        _unsent += _sandbox.takeOutput(*_connection);
        if (_unsent.size() > MOST_UNSENT)
            return close();
        // Text in `_writing` marks a write under way, and only one may run at a time. What comes
        // meanwhile waits in `_unsent` until the write's handler flushes again.
        if (!_writing.empty() || _unsent.empty())
            return;
        _writing.swap(_unsent);
        // After a failed write the read goes on: a client's last request may still be waiting in the socket.
        const auto written = [self = shared_from_this()](error_code, std::size_t) {
            // Must come before the flush, which would otherwise take the write for unfinished and
            // send nothing more.
            self->_writing.clear();
            self->flush();
        };
        withStream([&](auto& stream) { asio::async_write(stream, asio::buffer(_writing), written); });
    }

    // May run repeatedly: the reset ensures one `disconnect` per connection. Closing the socket
    // makes pending operations fail, and their handlers then release the link.
    void close() {
        if (_connection)
            _sandbox.disconnect(*_connection);
        _connection.reset();
        error_code ignored;
        _socket.close(ignored);
    }

private:
    template <class Use>
    void withStream(Use use) {
        _tls ? use(*_tls) : use(_socket);
    }

    void open() {
        _connection = _sandbox.connect();
        // A client may send nothing for a while, as after a logout, and it is told of a closed casino at once.
        flush();
        read();
    }

    void read() {
        const auto received = [self = shared_from_this()](error_code error, std::size_t size) {
            if (error || !self->_connection)
                return self->close();
            self->_sandbox.receive(*self->_connection, {self->_read.data(), size});
            self->flush();
            // If the flush closed the link, the next read's handler finds an error or no
            // connection and stops there.
            self->read();
        };
        withStream([&](auto& stream) { stream.async_read_some(asio::buffer(_read), received); });
    }

    Sandbox& _sandbox;
    tcp::socket _socket;
    std::optional<asio::ssl::stream<tcp::socket&>> _tls;
    std::optional<ConnectionId> _connection;
    std::array<char, READ_SIZE> _read{};
    std::string _writing;
    std::string _unsent;
};

std::optional<asio::ssl::context> makeTls(const std::optional<TlsFiles>& files) {
    if (!files)
        return std::nullopt;
    try {
        asio::ssl::context tls(asio::ssl::context::tls_server);
        tls.use_certificate_chain_file(files->certificate);
        tls.use_private_key_file(files->key, asio::ssl::context::pem);
        return tls;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}: {}",
                                             files->certificate.string(), files->key.string(), error.what()));
    }
}

// The second attempt asks for port 0 with `Fail`, so there is at most one. Errors other than a
// taken port are thrown even under `TakeAFreeOne`.
tcp::acceptor listenOn(asio::io_context& io, int port, WhenTaken whenTaken) {
    try {
        return {io, tcp::endpoint(asio::ip::address_v4::loopback(), static_cast<unsigned short>(port))};
    } catch (const boost::system::system_error& error) {
        const bool taken = error.code() == asio::error::address_in_use;
        if (taken && whenTaken == WhenTaken::TakeAFreeOne)
            return listenOn(io, 0, WhenTaken::Fail);
        throw std::runtime_error(fmt::format("the game server cannot listen on port {}: {}", port,
                                             taken ? "it is taken" : error.code().message()));
    }
}

} // namespace

class SocketServer::Loop {
public:
    Loop(Sandbox& sandbox, int port, const std::optional<TlsFiles>& tls, WhenTaken whenTaken)
        : _sandbox(sandbox), _tls(makeTls(tls)), _acceptor(listenOn(_io, port, whenTaken)),
          _port(_acceptor.local_endpoint().port()) {
        // There must be work before the thread starts, or `run` would return at once.
        accept();
        _thread = std::thread([this] { _io.run(); });
    }

    ~Loop() {
        _io.stop();
        _thread.join();
    }

    int port() const { return _port; }

    /// Runs the action on the loop's thread, and then the operation of every link.
    void call(const std::function<void(Sandbox&)>& action, void (Link::*operation)()) {
        // The references stay valid because the caller waits below. Calling this on the loop's own
        // thread would wait forever for itself. If the action throws, no link is operated on, and
        // `get` throws the exception to the caller.
        std::packaged_task<void()> task([&, this] {
            action(_sandbox);
            for (const auto& held : _links) {
                if (const auto link = held.lock())
                    std::invoke(operation, *link);
            }
        });
        auto done = task.get_future();
        asio::post(_io, [work = std::move(task)]() mutable { work(); });
        done.get();
    }

private:
    void accept() {
        _acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (!error) {
                _links.remove_if([](const auto& link) { return link.expired(); });
                const auto link = std::make_shared<Link>(_sandbox, std::move(socket), _tls ? &*_tls : nullptr);
                _links.push_back(link);
                link->start();
            }
            accept();
        });
    }

    Sandbox& _sandbox;
    // Declared before `_io`, so that it outlives links still held by handlers that `_io` destroys.
    std::optional<asio::ssl::context> _tls;
    asio::io_context _io;
    tcp::acceptor _acceptor;
    int _port;
    std::list<std::weak_ptr<Link>> _links;
    std::thread _thread;
};

SocketServer::SocketServer(Sandbox& sandbox, int port, const std::optional<TlsFiles>& tls, WhenTaken whenTaken)
    : _loop(std::make_unique<Loop>(sandbox, port, tls, whenTaken)) {}

SocketServer::~SocketServer() = default;

int SocketServer::port() const {
    return _loop->port();
}

void SocketServer::call(const std::function<void(Sandbox&)>& action) {
    _loop->call(action, &Link::flush);
}

// Closing does not flush, so output not yet sent is lost.
void SocketServer::dropConnections() {
    _loop->call([](Sandbox&) {}, &Link::close);
}

} // namespace korvane::sandbox
