#pragma once

#include "game/model/vo/TargetCode.hpp"

#include <optional>

namespace korvane::core {
class Logger;
}

namespace korvane::game {

/// The one test code that waits for the next request that takes codes, even in a later game.
class TargetCodeModel {
public:
    explicit TargetCodeModel(core::Logger& logger) : _logger(logger) {}

    const std::optional<TargetCodeVO>& queue() const { return _queue; }
    /// Replaces a code that waits.
    void addTargetToQueue(TargetCodeVO code);
    void clearQueue() { _queue.reset(); }

    /// Moves the waiting code's members into a request's `data`, over those of the same name.
    void spendOn(core::Json& data);

private:
    core::Logger& _logger;
    std::optional<TargetCodeVO> _queue;
};

} // namespace korvane::game
