/*
 * Reports changes in reachability as `NetworkStatusChanged`, from two independent sources. One
 * polls the game server's address until it answers, slowing a little after each failure; the other
 * relays the device's own network changes while `listen` is set. The poller needs `initMonitors`
 * before a start has any effect.
 */
#include "net/service/Connectivity.hpp"

#include "core/Logger.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "platform/network/Network.hpp"
#include "platform/network/ReachabilityMonitor.hpp"

namespace korvane::net {

namespace {

// In milliseconds.
constexpr int MAX_INTERVAL = 3000;
// Added after each failed check while twice the interval is below the maximum: 1498 grows to 1500,
// where 3000 < 3000 fails and growth ends.
constexpr int INTERVAL_STEP = 2;
constexpr double MILLISECONDS = 1000;

} // namespace

SocketConnectionService::SocketConnectionService(platform::INetwork& network, core::TimerClock& timers,
                                                 const lobby::LobbyModel& lobby,
                                                 lobby::NetworkStatusChanged& networkStatus)
    : _network(network), _timers(timers), _lobby(lobby), _networkStatus(networkStatus) {}

// Defined here because the header only declares `ReachabilityMonitor`, and the `unique_ptr` needs
// the whole type to delete it.
SocketConnectionService::~SocketConnectionService() = default;

void SocketConnectionService::initMonitors(const std::string&, const std::string& socketURL, int socketPort) {
    // A later call replaces the monitor, and its interval and last finding go with it.
    _monitor = std::make_unique<platform::ReachabilityMonitor>(_network, _timers, socketURL, socketPort);
    // A check is a connection too, and one whose packets are dropped would otherwise keep the watch from going on.
    _monitor->checkTimeout = static_cast<int>(_lobby.serverConfig.connectTimeout * MILLISECONDS);
    _monitor->statusReported.add(_scope, this, &SocketConnectionService::onStatus);
}

void SocketConnectionService::startMonitoring(double pause) {
    if (_monitor)
        _monitor->start(static_cast<int>(pause));
}

void SocketConnectionService::stopMonitoring() {
    if (_monitor)
        _monitor->stop();
}

bool SocketConnectionService::monitorStarted() const {
    return _monitor && _monitor->running();
}

bool SocketConnectionService::socketAvailable() const {
    return _monitor && _monitor->available();
}

int SocketConnectionService::pollInterval() const {
    return _monitor ? _monitor->pollInterval : platform::ReachabilityMonitor::DEFAULT_POLL_INTERVAL;
}

void SocketConnectionService::onStatus(bool available) {
    _networkStatus.dispatch({.active = available});
    // The first success ends the watch, so a later loss goes unnoticed until `startMonitoring` is
    // called again.
    if (available)
        _monitor->stop();
    else if (2 * _monitor->pollInterval < MAX_INTERVAL)
        _monitor->pollInterval += INTERVAL_STEP;
}

void NetworkInfoService::init() {
    _network.changed.add(_scope, this, &NetworkInfoService::onChanged);
}

bool NetworkInfoService::networkIsOnline() const {
    return _network.online();
}

void NetworkInfoService::onChanged() {
    const bool online = networkIsOnline();
    _logger.trace(fmt::format("Network change {}: {}", ++_changes, online ? "reachable" : "not reachable"));
    for (const auto& interface : _network.interfaces())
        _logger.trace(fmt::format("  {} {}", interface.name, interface.address));
    // `listen` gates just the signal: the change is counted and logged either way.
    if (listen)
        _networkStatus.dispatch({.active = online});
}

} // namespace korvane::net
