#pragma once

#include "sandbox/server/Port.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace korvane::sandbox {

class Sandbox;

/// PEM files.
struct TlsFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

/// Serves a sandbox over TCP or TLS on the loopback, from a thread of its own, until it is destroyed.
/// Meanwhile the sandbox may be touched only through `call`.
class SocketServer {
public:
    /// Port 0 takes a free one. Throws, saying why, if the port is taken (unless `whenTaken` says to take another) or
    /// the TLS files are unusable.
    SocketServer(Sandbox& sandbox, int port, const std::optional<TlsFiles>& tls = {},
                 WhenTaken whenTaken = WhenTaken::Fail);
    ~SocketServer();

    int port() const;
    /// Runs the action on the server's thread, sends whatever it pushed, and returns or throws when it has.
    void call(const std::function<void(Sandbox&)>& action);
    /// Closes every connection, and goes on listening.
    void dropConnections();

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

} // namespace korvane::sandbox
