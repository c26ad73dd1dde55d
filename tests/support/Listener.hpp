/*
 * Serves scripted replies on the loopback from a thread of its own, in plain text or, given a
 * certificate, over TLS. The constructor binds and listens before it starts the thread, so clients
 * can connect as soon as it returns. `serve` accepts one connection at a time and lends it to the
 * script as a `Peer`; `stop` ends that loop and joins the thread.
 */
#pragma once

#include "platform/Handle.hpp"
#include "support/Certificate.hpp"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>

namespace korvane::test {

/// The server's end of a connection, which blocks.
struct Peer {
    // Both are borrowed for the length of the script: `serve` frees the TLS state and closes the
    // descriptor afterwards. A null `tls` means a plain connection.
    int descriptor = -1;
    SSL* tls = nullptr;

    /// Tells whether the client still listens.
    bool write(std::string_view bytes) const {
        const auto size = static_cast<int>(bytes.size());
        return size == (tls ? SSL_write(tls, bytes.data(), size) : ::write(descriptor, bytes.data(), bytes.size()));
    }

    /// Up to the end of the connection, or until what was read holds a given text.
    std::string read(std::string_view until = {}) const {
        std::string all;
        std::array<char, 16384> chunk{};
        // Searches all that was read, since the text may be split between two chunks. Whole chunks
        // are kept, so the result can go on beyond the text. An error or a timeout ends the
        // reading like a close does.
        while (until.empty() || all.find(until) == std::string::npos) {
            const auto count =
                tls ? SSL_read(tls, chunk.data(), chunk.size()) : ::read(descriptor, chunk.data(), chunk.size());
            if (count <= 0) {
                break;
            }
            all.append(chunk.data(), count);
        }
        return all;
    }
};

/// Listens on a free port of the loopback, and runs a script for one connection after another.
class Listener {
public:
    using Script = std::function<void(const Peer&)>;

    explicit Listener(Script script, const std::optional<Certificate>& certificate = {}) : _script(std::move(script)) {
        // Writing to a connection that the client has closed would otherwise end the whole
        // process. Now `write` returns false instead. The setting holds for the process, not just
        // for this listener.
        std::signal(SIGPIPE, SIG_IGN);
        if (certificate) {
            _tls.reset(SSL_CTX_new(TLS_server_method()));
            SSL_CTX_use_certificate_chain_file(_tls.get(), certificate->certificate.c_str());
            SSL_CTX_use_PrivateKey_file(_tls.get(), certificate->key.c_str(), SSL_FILETYPE_PEM);
        }
        // The port is left at zero, which lets the system choose a free one; `getsockname` then
        // reads it back into `address`.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (::bind(_socket, generic, size) != 0 || ::listen(_socket, SOMAXCONN) != 0 ||
            ::getsockname(_socket, generic, &size) != 0) {
            throw std::runtime_error("Cannot listen on the loopback");
        }
        port = ntohs(address.sin_port);
        _thread = std::thread([this] { serve(); });
    }

    ~Listener() {
        stop();
        ::close(_socket);
    }

    /// Waits for the running script; from then on the port refuses.
    void stop() {
        // Makes a second call harmless, as when the destructor follows an explicit `stop`. The
        // shutdown makes the waiting `accept` fail, which ends the loop in `serve`.
        if (_thread.joinable()) {
            ::shutdown(_socket, SHUT_RDWR);
            _thread.join();
        }
    }

    int port = 0;

private:
    void serve() {
        // Bounds each receive, so that a silent client cannot block the script, and with it
        // `stop`, for good.
        constexpr timeval PATIENCE{.tv_sec = 60};
        for (int accepted = 0; (accepted = ::accept(_socket, nullptr, nullptr)) >= 0; ::close(accepted)) {
            ::setsockopt(accepted, SOL_SOCKET, SO_RCVTIMEO, &PATIENCE, sizeof PATIENCE);
            // Lives within the loop's body, so it is freed before the loop closes the descriptor.
            // A failed handshake skips the script, and the next connection gets its turn.
            const platform::Handle<SSL, SSL_free> tls(_tls ? SSL_new(_tls.get()) : nullptr);
            if (!tls || (SSL_set_fd(tls.get(), accepted) == 1 && SSL_accept(tls.get()) == 1)) {
                _script({accepted, tls.get()});
            }
        }
    }

    Script _script;
    platform::Handle<SSL_CTX, SSL_CTX_free> _tls;
    int _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::thread _thread;
};

} // namespace korvane::test
