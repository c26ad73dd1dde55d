#pragma once

#include "core/Scope.hpp"
#include "core/Signal.hpp"

#include <memory>
#include <string>

namespace korvane::core {
class TimerClock;
}

namespace korvane::platform {

class INetwork;
class ISocket;

/// Watches whether a host accepts connections on a port, by opening and closing a plain socket, one check at a time.
class ReachabilityMonitor {
public:
    static constexpr int DEFAULT_POLL_INTERVAL = 1000;

    ReachabilityMonitor(INetwork& network, core::TimerClock& timers, std::string host, int port);
    ~ReachabilityMonitor();

    /// Raised after every check, with `available`. A listener may stop the monitor or change the interval.
    core::Signal<bool> statusReported;
    /// Milliseconds from the end of one check to the start of the next.
    int pollInterval = DEFAULT_POLL_INTERVAL;
    /// Milliseconds after which a check that has not connected finds the host unavailable, as where its packets are
    /// dropped; 0 waits as long as the system does.
    int checkTimeout = 0;

    /// The first check comes one interval later, or `pause` milliseconds if that is longer, so that a server which
    /// accepts and drops us is not hammered. Does nothing while running.
    void start(int pause = 0);
    void stop();
    bool running() const { return _running; }
    /// The last check's finding; false before the first.
    bool available() const { return _available; }

private:
    void scheduleCheck(int pause);
    void check();
    void finishCheck(bool available);

    core::TimerClock& _timers;
    std::string _host;
    int _port;
    std::unique_ptr<ISocket> _socket;
    bool _running = false;
    bool _available = false;
    core::Scope _nextCheck;
    core::Subscription _checkBound;
    core::Scope _scope;
};

} // namespace korvane::platform
