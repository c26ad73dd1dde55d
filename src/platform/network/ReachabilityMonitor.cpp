/*
 * Runs a cycle of timer, connection attempt and report, in which opening, failure and time-out all
 * end in `finishCheck`, which sets the next timer.
 */
#include "platform/network/ReachabilityMonitor.hpp"

#include "core/Clock.hpp"
#include "platform/network/Network.hpp"

#include <algorithm>

namespace korvane::platform {

ReachabilityMonitor::ReachabilityMonitor(INetwork& network, core::TimerClock& timers, std::string host, int port)
    : _timers(timers), _host(std::move(host)), _port(port), _socket(network.createSocket(Transport::Plain)) {
    _socket->opened.add(_scope, [this] { finishCheck(true); });
    _socket->failed.add(_scope, [this] { finishCheck(false); });
}

ReachabilityMonitor::~ReachabilityMonitor() = default;

void ReachabilityMonitor::start(int pause) {
    if (!std::exchange(_running, true)) {
        // With an interval of 1000, a pause of 0 waits 1000 ms and one of 5000 waits 5000.
        scheduleCheck(std::max(pause, pollInterval));
    }
}

void ReachabilityMonitor::stop() {
    _running = false;
    _nextCheck.clear();
    _checkBound.cancel();
    _socket->close();
}

void ReachabilityMonitor::scheduleCheck(int pause) {
    // Leaves at most one check pending, though `finishCheck` schedules twice.
    _nextCheck.clear();
    _timers.after(_nextCheck, pause, [this] { check(); });
}

void ReachabilityMonitor::check() {
    _socket->connect(_host, _port);
    if (checkTimeout > 0) {
        _checkBound = _timers.after(_scope, checkTimeout, [this] { finishCheck(false); });
    }
}

void ReachabilityMonitor::finishCheck(bool available) {
    // Otherwise the timer could later report a finished check as failed.
    _checkBound.cancel();
    // An open socket would ignore the next `connect`.
    _socket->close();
    _available = available;
    // Before the report, so that a listener that throws does not end the watch; after it, for a changed interval.
    scheduleCheck(pollInterval);
    statusReported.dispatch(available);
    // A listener may have called `stop`, which also cleared the check scheduled above.
    if (_running) {
        scheduleCheck(pollInterval);
    }
}

} // namespace korvane::platform
