/*
 * Puts off releases and work to a frame's edge, from lists that may grow while they are emptied.
 */
#include "core/Frame.hpp"

#include "core/Logger.hpp"

namespace korvane::core {

void ReleasePool::drain() {
    // A destructor may let go of more.
    while (!_held.empty()) {
        // Taken off the list before it dies at the end of this pass, as its destructor may add to
        // `_held`.
        const auto last = std::move(_held.back());
        _held.pop_back();
    }
}

struct NextFrame::Work final : Cancellable {
    std::function<void()> run;
};

Subscription NextFrame::post(Scope& scope, std::function<void()> work) {
    const auto& posted = _queue.emplace_back(std::make_shared<Work>());
    posted->run = std::move(work);
    return scope.adopt(posted);
}

void NextFrame::deliver() {
    // Takes the whole queue, so work posted by a callback waits for the next call.
    for (const auto& work : std::exchange(_queue, {})) {
        if (!work->active())
            continue;
        work->cancel();
        _logger.contain(work->run);
    }
}

} // namespace korvane::core
