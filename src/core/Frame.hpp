#pragma once

#include "core/Signal.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace korvane::core {

class Logger;

/// Keeps what is let go during a frame alive until the frame's end, so that nothing dies on the stack.
class ReleasePool {
public:
    ~ReleasePool() { drain(); }

    void hold(std::shared_ptr<const void> object) { _held.push_back(std::move(object)); }
    void drain();

private:
    std::vector<std::shared_ptr<const void>> _held;
};

/// Work for the start of the next frame, in order. No purge of a clock touches it.
class NextFrame {
public:
    explicit NextFrame(Logger& logger) : _logger(logger) {}

    Subscription post(Scope& scope, std::function<void()> work);

    /// Dispatches to whoever listens at that time. The signal must live as long as the scope.
    template <class... Values>
    Subscription dispatch(Scope& scope, Signal<Values...>& signal, std::type_identity_t<Values>... values) {
        return post(scope,
                    [&signal, ... values = std::move(values)]() mutable { signal.dispatch(std::move(values)...); });
    }

    /// Runs what was posted before this call.
    void deliver();
    bool empty() const { return _queue.empty(); }

private:
    struct Work;

    Logger& _logger;
    std::vector<std::shared_ptr<Work>> _queue;
};

} // namespace korvane::core
