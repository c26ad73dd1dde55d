#pragma once

#include "core/Signal.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::platform {

struct NetworkError {
    /// `Security` is a failed TLS handshake, as for an untrusted, expired or wrong-host certificate.
    enum class Kind { Io, Security };

    Kind kind = Kind::Io;
    int id = 0;
    std::string text;
};

enum class Transport { Plain, Tls };

/// A client socket that never blocks and can connect again after it has ended.
/// Its events always come later than the call that causes them, and never for a connection that `close` ended.
class ISocket {
public:
    virtual ~ISocket() = default;

    core::Signal<> opened;
    /// Bytes as they arrive, cut anywhere.
    core::Signal<std::string> received;
    /// The peer closed the connection.
    core::Signal<> closed;
    /// The attempt failed or the connection broke.
    core::Signal<NetworkError> failed;

    /// Does nothing while connecting or connected.
    virtual void connect(const std::string& host, int port) = 0;
    /// Does nothing unless connected.
    virtual void write(std::string_view bytes) = 0;
    /// Gives up an attempt, or closes once the written bytes have left. Raises nothing; destruction does the same.
    virtual void close() = 0;
    /// True from just before `opened` until `close`, or until just before `closed` or `failed`.
    virtual bool connected() const = 0;
};

struct NetworkInterface {
    std::string name;
    std::string address;

    bool operator==(const NetworkInterface&) const = default;
};

/// The device's network.
class INetwork {
public:
    virtual ~INetwork() = default;

    /// An interface came, went or changed its address.
    core::Signal<> changed;

    /// A TLS socket checks the certificate's chain and host.
    virtual std::unique_ptr<ISocket> createSocket(Transport transport) = 0;
    /// False only where the device is known to reach nothing.
    virtual bool online() const = 0;
    /// The interfaces that are up, once for each address.
    virtual std::vector<NetworkInterface> interfaces() const = 0;
};

/// Whether the host name or address is this device's own.
bool isLoopbackHost(std::string_view host);

} // namespace korvane::platform
