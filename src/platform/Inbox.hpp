#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace korvane::core {
class Logger;
}

namespace korvane::platform {

/// The one way by which results reach the main thread, and always later than the call that asked for them.
class Inbox {
public:
    /// `wake` is called, on the posting thread, to rouse a sleeping frame loop.
    explicit Inbox(core::Logger& logger, std::function<void()> wake = {});

    /// May be called on any thread.
    void post(std::function<void()> delivery);

    /// Runs what was posted before this call, in order. An error is logged and ends only its own delivery.
    void deliver();

    bool empty() const;

private:
    core::Logger& _logger;
    std::function<void()> _wake;
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _waiting;
};

} // namespace korvane::platform
