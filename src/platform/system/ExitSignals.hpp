#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace korvane::platform {

/// Holds back SIGINT and SIGTERM for an `ExitSignalWatch`, and ignores SIGPIPE. Call it before any thread starts.
void holdExitSignals();

/// Reports SIGINT and SIGTERM on a thread of its own, for as long as it lives.
class ExitSignalWatch {
public:
    explicit ExitSignalWatch(std::function<void()> onSignal);
    ~ExitSignalWatch();

private:
    std::atomic<bool> _ending = false;
    std::thread _thread;
};

} // namespace korvane::platform
