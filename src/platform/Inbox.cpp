/*
 * Collects callbacks from several threads under a mutex and runs them in batches on the thread
 * that delivers.
 */
#include "platform/Inbox.hpp"

#include "core/Logger.hpp"

namespace korvane::platform {

Inbox::Inbox(core::Logger& logger, std::function<void()> wake) : _logger(logger), _wake(std::move(wake)) {}

void Inbox::post(std::function<void()> delivery) {
    {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(std::move(delivery));
    }
    if (_wake) {
        _wake();
    }
}

void Inbox::deliver() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(_mutex);
        // Swapping lets deliveries run without the lock, so they may post; that waits for the next
        // call.
        due.swap(_waiting);
    }
    for (auto& delivery : due) {
        _logger.contain(std::exchange(delivery, nullptr));
    }
}

bool Inbox::empty() const {
    const std::scoped_lock lock(_mutex);
    return _waiting.empty();
}

} // namespace korvane::platform
