/*
 * Splits each socket between two threads: its calls post operations to the one thread that runs
 * the `io_context`, and events travel back through the inbox to the main thread. A `Link` stands
 * for the current connection, and dropping it silences events still on their way. The same network
 * thread waits for the kernel's route notices, upon which the main thread lists the interfaces
 * again and reports a change only if the list differs.
 */
#include "platform/network/DesktopNetwork.hpp"

#include "platform/Handle.hpp"
#include "platform/Inbox.hpp"
#include "platform/network/Connection.hpp"

#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>
#include <ifaddrs.h>
#include <linux/rtnetlink.h>
#include <net/if.h>

#include <algorithm>
#include <future>

namespace korvane::platform {
namespace {

namespace asio = boost::asio;

/// A descriptor on which the kernel tells of changed links and addresses, or -1.
int subscribeToRouteChanges() {
    const int descriptor = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    const sockaddr_nl groups{.nl_family = AF_NETLINK,
                             .nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR};
    // On failure the descriptor is closed here, and the caller simply runs without a watch.
    if (descriptor >= 0 && ::bind(descriptor, reinterpret_cast<const sockaddr*>(&groups), sizeof groups) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

/// "" for what is no internet address.
std::string addressText(const sockaddr* address) {
    std::array<char, NI_MAXHOST> text{};
    // An interface may come without an address, or with a link-layer one; both leave the text
    // empty, and `interfaces` drops them.
    if (address != nullptr && (address->sa_family == AF_INET || address->sa_family == AF_INET6)) {
        const socklen_t size = address->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        ::getnameinfo(address, size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
    }
    return text.data();
}

} // namespace

/// The network's thread, and what only it touches.
class DesktopNetwork::Service {
public:
    Service(std::string trustedCertificates, std::function<void()> onRoutesChanged)
        : _trustedCertificates(std::move(trustedCertificates)), _onRoutesChanged(std::move(onRoutesChanged)) {
        if (const int descriptor = subscribeToRouteChanges(); descriptor >= 0) {
            _routes.assign(descriptor);
            watchRoutes();
        }
        // Started last, so the first read is set up before another thread can touch `_routes`. The
        // work guard keeps `run` from returning while there is nothing to do.
        _thread = std::async(std::launch::async, [this] { io.run(); });
    }

    ~Service() {
        constexpr std::chrono::milliseconds LAST_BYTES{500};
        // Closed on the network thread, which is the one using the descriptor. The pending read
        // then ends with an error, which stops `watchRoutes` from reading again.
        asio::post(io, [this] {
            boost::system::error_code ignored;
            _routes.close(ignored);
        });
        // Without the guard `run` returns as soon as its work is done. What is left after 500 ms
        // is abandoned by `stop`, and the last wait keeps `io` alive until the thread has left it.
        _keepRunning.reset();
        _thread.wait_for(LAST_BYTES);
        io.stop();
        _thread.wait();
    }

    // Runs on the network thread. An exception, such as for an unreadable PEM file, ends this one
    // connection; if it escaped, it would leave `io.run` and end the thread for all sockets.
    void open(Connection& connection, const std::string& host, int port, Transport transport) {
        try {
            connection.open(host, port, transport == Transport::Tls ? &tls() : nullptr);
        } catch (const std::exception& error) {
            connection.end(NetworkError{.kind = NetworkError::Kind::Security, .text = error.what()});
        }
    }

    asio::io_context io;

private:
    /// Reading the system's certificates takes a while, so it waits for the first need.
    asio::ssl::context& tls() {
        if (!_tls) {
            asio::ssl::context context(asio::ssl::context::tls_client);
            SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
            context.set_default_verify_paths();
            if (!_trustedCertificates.empty()) {
                context.load_verify_file(_trustedCertificates);
            }
            // Kept only once everything has loaded, so after an exception the next TLS connection
            // starts afresh.
            _tls = std::move(context);
        }
        return *_tls;
    }

    void watchRoutes() {
        _routes.async_read_some(asio::buffer(_routeNews), [this](const boost::system::error_code& error, std::size_t) {
            // The notices' content is ignored, as their arrival is enough. A full buffer means
            // that some were lost, so it counts as a change too; other errors end the watch.
            if (!error || error == asio::error::no_buffer_space) {
                _onRoutesChanged();
                watchRoutes();
            }
        });
    }

    std::string _trustedCertificates;
    std::function<void()> _onRoutesChanged;
    std::optional<asio::ssl::context> _tls;
    asio::posix::stream_descriptor _routes{io};
    std::array<char, 4096> _routeNews{};
    asio::executor_work_guard<asio::io_context::executor_type> _keepRunning{io.get_executor()};
    std::future<void> _thread;
};

/// The main thread's side of a connection.
class DesktopNetwork::Socket final : public ISocket {
public:
    Socket(DesktopNetwork& network, Transport transport) : _network(network), _transport(transport) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() override { Socket::close(); }

    void connect(const std::string& host, int port) override {
        if (_link) {
            return;
        }
        _network._serverIsLocal = isLoopbackHost(host);
        // Must exist before the callbacks are made, since `onMainThread` takes a weak pointer to
        // the current link.
        _link = std::make_shared<Link>();
        _link->connection = std::make_shared<Connection>(
            _network._service->io, Connection::Callbacks{.onOpened = onMainThread(&Socket::onOpened),
                                                         .onReceived = onMainThread(&Socket::onReceived),
                                                         .onEnded = onMainThread(&Socket::onEnded)});
        // Captures copies and the service, not the socket, which may be gone when this runs.
        onNetworkThread([service = _network._service.get(), host, port, transport = _transport](
                            Connection& connection) { service->open(connection, host, port, transport); });
    }

    void write(std::string_view bytes) override {
        if (connected()) {
            // Copied, because the caller's bytes need not outlive this call.
            onNetworkThread([bytes = std::string(bytes)](Connection& connection) { connection.write(bytes); });
        }
    }

    void close() override {
        if (_link) {
            // Posted before the link goes, as `onNetworkThread` reads the connection from it.
            // Operations run in the order posted, so earlier writes come first.
            onNetworkThread(&Connection::close);
            _link.reset();
        }
    }

    bool connected() const override { return _link && _link->open; }

private:
    /// Lives as long as the socket wants to hear of this connection.
    struct Link {
        std::shared_ptr<Connection> connection;
        bool open = false;
    };

    void onNetworkThread(std::function<void(Connection&)> operation) {
        // Sharing ownership keeps the connection alive until the operation has run, even if the
        // socket is destroyed meanwhile.
        asio::post(_network._service->io,
                   [connection = _link->connection, operation = std::move(operation)] { operation(*connection); });
    }

    template <typename... Values>
    std::function<void(Values...)> onMainThread(void (Socket::*handler)(Values...)) {
        // The outer function runs on the network thread and only posts. The link is checked on the
        // main thread, where `close` and the destructor drop it, so `this` is used only while the
        // socket exists, and an old connection's event can't reach a newer one.
        return [this, handler, inbox = &_network._inbox, link = std::weak_ptr(_link)](Values... values) {
            inbox->post([this, handler, link, ... values = std::move(values)]() mutable {
                if (!link.expired()) {
                    (this->*handler)(std::move(values)...);
                }
            });
        };
    }

    void onOpened() {
        _link->open = true;
        opened.dispatch();
    }

    void onReceived(std::string bytes) {
        // Comes before the dispatch, because a listener may close the socket and leave no link to
        // post through.
        onNetworkThread(&Connection::read);
        received.dispatch(std::move(bytes));
    }

    void onEnded(std::optional<NetworkError> error) {
        // Dropped first, so that a listener finds the socket unconnected and may call `connect` at
        // once.
        _link.reset();
        error ? failed.dispatch(*error) : closed.dispatch();
    }

    DesktopNetwork& _network;
    Transport _transport;
    std::shared_ptr<Link> _link;
};

DesktopNetwork::DesktopNetwork(Inbox& inbox, std::string trustedCertificates)
    : _inbox(inbox), _knownInterfaces(DesktopNetwork::interfaces()),
      _service(std::make_unique<Service>(std::move(trustedCertificates),
                                         [this] { _inbox.post([this] { compareInterfaces(); }); })) {}

DesktopNetwork::~DesktopNetwork() = default;

std::unique_ptr<ISocket> DesktopNetwork::createSocket(Transport transport) {
    return std::make_unique<Socket>(*this, transport);
}

bool DesktopNetwork::online() const {
    // Not even a loopback means that the system would not tell.
    const auto up = interfaces();
    return _serverIsLocal || up.empty() ||
           !std::ranges::all_of(up, [](const NetworkInterface& each) { return isLoopbackHost(each.address); });
}

std::vector<NetworkInterface> DesktopNetwork::interfaces() const {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) {
        return {};
    }
    const Handle<ifaddrs, freeifaddrs> list(first);
    std::vector<NetworkInterface> up;
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        // The list has an entry for each address, so an interface with an IPv4 and an IPv6 address
        // appears twice under one name.
        if (auto address = addressText(entry->ifa_addr); !address.empty() && (entry->ifa_flags & IFF_RUNNING) != 0) {
            up.push_back({entry->ifa_name, std::move(address)});
        }
    }
    return up;
}

void DesktopNetwork::compareInterfaces() {
    // One change can bring several notices; once the first has stored the new list, the others
    // find it equal and raise nothing.
    if (auto current = interfaces(); current != _knownInterfaces) {
        _knownInterfaces = std::move(current);
        changed.dispatch();
    }
}

} // namespace korvane::platform
