#pragma once

#include "core/Scope.hpp"
#include "lobby/signal/SessionEvents.hpp"

namespace korvane::core {
class Logger;
class TimerClock;
} // namespace korvane::core

namespace korvane::lobby {
class LobbyModel;
}

namespace korvane::platform {
class INetwork;
class ReachabilityMonitor;
} // namespace korvane::platform

namespace korvane::net {

/// Watches whether the game server can be reached, and reports each finding as `NetworkStatusChanged`.
class ISocketConnectionService {
public:
    virtual ~ISocketConnectionService() = default;

    /// Only the socket's address is watched.
    virtual void initMonitors(const std::string& httpURL, const std::string& socketURL, int socketPort) = 0;
    /// Watches until the server answers, the first check coming one interval later but no sooner than `pause`
    /// milliseconds. Does nothing while it runs, or before `initMonitors`.
    virtual void startMonitoring(double pause) = 0;
    /// Ends the watch and any check under way, whose finding would come too late to say anything of the server.
    virtual void stopMonitoring() = 0;
    virtual bool monitorStarted() const = 0;
    /// The last finding.
    virtual bool socketAvailable() const = 0;
    virtual bool httpAvailable() const = 0;
};

class SocketConnectionService final : public ISocketConnectionService {
public:
    SocketConnectionService(platform::INetwork& network, core::TimerClock& timers, const lobby::LobbyModel& lobby,
                            lobby::NetworkStatusChanged& networkStatus);
    ~SocketConnectionService() override;

    void initMonitors(const std::string& httpURL, const std::string& socketURL, int socketPort) override;
    void startMonitoring(double pause) override;
    void stopMonitoring() override;
    bool monitorStarted() const override;
    bool socketAvailable() const override;
    bool httpAvailable() const override { return false; }

    /// Milliseconds between two checks. It grows while the server stays away, and is never reset.
    int pollInterval() const;

private:
    void onStatus(bool available);

    platform::INetwork& _network;
    core::TimerClock& _timers;
    const lobby::LobbyModel& _lobby;
    lobby::NetworkStatusChanged& _networkStatus;
    std::unique_ptr<platform::ReachabilityMonitor> _monitor;
    core::Scope _scope;
};

/// Watches the device's own network.
class INetworkInfoService {
public:
    virtual ~INetworkInfoService() = default;

    /// While true, every change of the network is reported as `NetworkStatusChanged`.
    bool listen = false;

    virtual void init() = 0;
    /// True where it cannot be told.
    virtual bool networkIsOnline() const = 0;
};

class NetworkInfoService final : public INetworkInfoService {
public:
    NetworkInfoService(platform::INetwork& network, core::Logger& logger, lobby::NetworkStatusChanged& networkStatus)
        : _network(network), _logger(logger), _networkStatus(networkStatus) {}

    void init() override;
    bool networkIsOnline() const override;

private:
    void onChanged();

    platform::INetwork& _network;
    core::Logger& _logger;
    lobby::NetworkStatusChanged& _networkStatus;
    int _changes = 0;
    core::Scope _scope;
};

} // namespace korvane::net
