/*
 * Takes one TCP connection, plain or under TLS, through look-up, connecting and handshake, then
 * reads and writes until it ends. Each step starts the next from its completion handler, and the
 * handlers hold a shared pointer to the connection, so it must be owned by one before it is
 * opened. `_state` decides what is still allowed. All ways out lead to `end`, after which late
 * handlers find the state `Ended` and do nothing more.
 */
#include "platform/network/Connection.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/write.hpp>
#include <openssl/x509v3.h>

#include <limits>

namespace korvane::platform {

namespace asio = boost::asio;

Connection::Connection(asio::io_context& io, Callbacks callbacks)
    : _callbacks(std::move(callbacks)), _resolver(io), _socket(io), _linger(io) {}

void Connection::open(const std::string& host, int port, asio::ssl::context* tls) {
    if (host.empty() || port <= 0 || port > std::numeric_limits<std::uint16_t>::max()) {
        // Reported through `onEnded` while `open` is still running, unlike failures of the later
        // steps.
        return end(NetworkError{.id = EINVAL, .text = "No such host or port"});
    }
    if (tls != nullptr) {
        secure(host, *tls);
    }
    resolve(host, std::to_string(port));
}

void Connection::resolve(const std::string& host, const std::string& port) {
    // Not by the default flags, which find no "localhost" on a device without a network.
    _resolver.async_resolve(host, port, Tcp::resolver::numeric_service,
                            [this, self = shared_from_this(), host, port](const Error& error, const auto& addresses) {
                                // Nor does a system without a hosts file, though the name is the loopback's there too,
                                // as curl has it.
                                const bool notFound = error == asio::error::host_not_found ||
                                                      error == asio::error::host_not_found_try_again;
                                // The second look-up asks for an address instead of the name, so
                                // this cannot repeat. The state is checked because the connection
                                // may have ended meanwhile.
                                if (notFound && host == "localhost" && _state == State::Opening) {
                                    return resolve("127.0.0.1", port);
                                }
                                if (goesOnAfter(error)) {
                                    connect(addresses);
                                }
                            });
}

void Connection::secure(const std::string& host, asio::ssl::context& tls) {
    // The TLS stream only refers to `_socket`, which is declared before it and so outlives it.
    SSL* ssl = _tls.emplace(_socket, tls).native_handle();
    _tls->set_verify_mode(asio::ssl::verify_peer);
    // Succeeds only for a literal IP address, which is then matched against the addresses in the
    // certificate. Names go on to the host check and to SNI, which does not admit addresses.
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1) {
        return;
    }
    if (SSL_set1_host(ssl, host.c_str()) != 1 || SSL_set_tlsext_host_name(ssl, host.c_str()) != 1) {
        throw std::runtime_error("No certificate can be checked for the host " + host);
    }
}

void Connection::connect(const Tcp::resolver::results_type& addresses) {
    asio::async_connect(_socket, addresses, [this, self = shared_from_this()](const Error& error, const auto&) {
        if (!goesOnAfter(error)) {
            return;
        }
        Error ignored;
        // Sends small writes at once instead of gathering them. Failure costs only some delay, so
        // it is ignored.
        _socket.set_option(Tcp::no_delay(true), ignored);
        _tls ? shakeHands() : opened();
    });
}

void Connection::shakeHands() {
    _tls->async_handshake(asio::ssl::stream_base::client, [this, self = shared_from_this()](const Error& error) {
        const long verdict = SSL_get_verify_result(_tls->native_handle());
        if (error) {
            // A rejected certificate explains more than the handshake's general error, so its
            // verdict is preferred when there is one.
            const std::string cause = verdict == X509_V_OK ? error.message() : X509_verify_cert_error_string(verdict);
            end(NetworkError{NetworkError::Kind::Security, error.value(), cause});
        } else if (_state == State::Opening) {
            opened();
        }
    });
}

void Connection::opened() {
    // Set before the callback, so that `onOpened` can already write.
    _state = State::Open;
    _callbacks.onOpened();
    read();
}

void Connection::read() {
    // There is one buffer, so one read at a time. A call during a read changes nothing.
    if (_state == State::Ended || std::exchange(_reading, true)) {
        return;
    }
    auto onRead = [this, self = shared_from_this()](const Error& error, std::size_t count) {
        // Cleared before `onReceived`, so that the callback may ask for the next read itself.
        _reading = false;
        if (error == asio::error::eof || error == asio::ssl::error::stream_truncated) {
            end(std::nullopt);
        } else if (goesOnAfter(error)) {
            // While closing, incoming bytes are dropped and reading goes on until the peer closes
            // or the timer runs out.
            _state == State::Closing ? read() : _callbacks.onReceived(std::string(_buffer.data(), count));
        }
    };
    _tls ? _tls->async_read_some(asio::buffer(_buffer), onRead)
         : _socket.async_read_some(asio::buffer(_buffer), onRead);
}

void Connection::write(std::string_view bytes) {
    if (_state == State::Open) {
        _unsent += bytes;
        flush();
    }
}

void Connection::flush() {
    // A filled `_sending` marks a write under way, whose buffer must not change. New bytes wait in
    // `_unsent`: writing "a", "b" and "c" in a row sends "a", then "bc".
    if (!_sending.empty()) {
        return;
    }
    if (_unsent.empty()) {
        if (Error ignored; _state == State::Closing) {
            // Everything is out, so only the sending half is shut; the peer sees the end and can
            // still finish its own side.
            _socket.shutdown(Tcp::socket::shutdown_send, ignored);
        }
        return;
    }
    _sending.swap(_unsent);
    auto onWritten = [this, self = shared_from_this()](const Error& error, std::size_t) {
        _sending.clear();
        if (goesOnAfter(error)) {
            flush();
        }
    };
    _tls ? asio::async_write(*_tls, asio::buffer(_sending), onWritten)
         : asio::async_write(_socket, asio::buffer(_sending), onWritten);
}

void Connection::close() {
    constexpr std::chrono::seconds LINGER{10};
    // A connection that is still opening has nothing to send and ends at once. So does one that is
    // already closing, which makes a second `close` cut the wait short.
    if (_state != State::Open) {
        return end(std::nullopt);
    }
    _state = State::Closing;
    _linger.expires_after(LINGER);
    // The handler also runs when `end` cancels the timer, but by then the state is `Ended` and the
    // call has no effect.
    _linger.async_wait([self = shared_from_this()](const Error&) { self->end(std::nullopt); });
    flush();
    // The owner may have stopped reading after its last `onReceived`; without a read the peer's
    // close would go unnoticed.
    read();
}

void Connection::end(std::optional<NetworkError> error) {
    // Lets `onEnded` run once at most. The state changes before the operations are cancelled, so
    // their handlers already find it.
    if (std::exchange(_state, State::Ended) == State::Ended) {
        return;
    }
    Error ignored;
    _resolver.cancel();
    _linger.cancel();
    _socket.close(ignored);
    _callbacks.onEnded(std::move(error));
}

bool Connection::goesOnAfter(const Error& error) {
    if (error) {
        end(NetworkError{.id = error.value(), .text = error.message()});
    }
    // False even without an error if the connection ended while the handler was waiting to run.
    return _state != State::Ended;
}

} // namespace korvane::platform
