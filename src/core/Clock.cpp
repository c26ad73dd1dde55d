/*
 * Keeps animatables and owned tasks in one ordered list of entries and advances them in turn.
 * Leaving the clock only nulls an entry's pointer, so indices hold while callbacks add, remove or
 * purge. `compact` then closes the gaps after the pass and frees the ended tasks. `_place` is an
 * entry's index, so whatever moves an entry must update it.
 */
#include "core/Clock.hpp"

#include "core/ClockTask.hpp"
#include "core/Logger.hpp"

#include <algorithm>

namespace korvane::core {

// A second call does nothing, as `_clock` is already null. The entry keeps its `task`, so a task
// that cancels itself inside `advanceTime` lives on until `compact`.
void Animatable::leaveClock() {
    if (Clock* clock = std::exchange(_clock, nullptr))
        clock->_entries[_place].animatable = nullptr;
}

class Clock::DelayedCall final : public Task {
public:
    DelayedCall(double seconds, int frames, std::function<void()> call)
        : _secondsLeft(positiveOrZero(seconds)), _framesLeft(frames), _call(std::move(call)) {}

    // Frames count down only once the time is up. With 0 seconds and 3 frames the count goes 2, 1,
    // 0, and the third advance runs the call; with 0 frames it goes to -1, which is due as well.
    void advanceTime(double seconds) override {
        _secondsLeft -= seconds;
        if (_secondsLeft > SLACK || --_framesLeft > 0)
            return;
        // Leaves the clock first, so that a call that throws is not run again at the next advance.
        cancel();
        _call();
    }

    std::optional<double> timeUntilDue() const override { return positiveOrZero(_secondsLeft); }

private:
    double _secondsLeft;
    int _framesLeft;
    std::function<void()> _call;
};

// Animatables may outlive the clock, and must not keep a pointer to it.
Clock::~Clock() {
    purge();
}

void Clock::add(Animatable& animatable) {
    if (contains(animatable))
        return;
    // With a single `_clock` and `_place`, it can be on one clock at a time.
    animatable.leaveClock();
    animatable._clock = this;
    animatable._place = _entries.size();
    _entries.push_back({&animatable});
}

void Clock::remove(Animatable& animatable) {
    if (contains(animatable))
        animatable.leaveClock();
}

void Clock::run(std::shared_ptr<Task> task) {
    if (contains(*task))
        return;
    add(*task);
    // The last entry is the one that `add` has just pushed, as the check above ruled out an
    // earlier one.
    _entries.back().task = std::move(task);
}

Subscription Clock::schedule(Scope& scope, double seconds, int frames, std::function<void()> call,
                             const CallbackId& id) {
    const auto task = std::make_shared<DelayedCall>(seconds, frames, std::move(call));
    task->id = id;
    run(task);
    return scope.adopt(task);
}

Subscription Clock::delayedCall(Scope& scope, double seconds, std::function<void()> call) {
    return schedule(scope, seconds, 0, std::move(call), {});
}

Subscription Clock::delayedCallInFrames(Scope& scope, int frames, std::function<void()> call) {
    return schedule(scope, 0, frames, std::move(call), {});
}

void Clock::cancelMatching(const CallbackId& id, const void* target) {
    for (const Entry& entry : _entries) {
        // Tasks without a target hold null, so a null `target` must not be compared: it would
        // match them all.
        if (entry.task && (entry.task->id.matches(id) || (target && entry.task->target == target)))
            entry.task->cancel();
    }
}

void Clock::purge() {
    for (const Entry& entry : _entries) {
        if (entry.animatable && entry.task)
            entry.task->cancel();
        else if (entry.animatable)
            entry.animatable->leaveClock();
    }
}

void Clock::advance(double seconds) {
    // The count is taken before the pass, so entries that callbacks append wait for the next one.
    // An index is used because appending may reallocate the list.
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        if (Animatable* animatable = _entries[i].animatable)
            _logger.contain([&] { animatable->advanceTime(seconds); });
    }
    compact();
}

void Clock::compact() {
    std::size_t kept = 0;
    for (Entry& entry : _entries) {
        if (entry.animatable) {
            entry.animatable->_place = kept;
            // Swapping forward keeps the order: of A, gone, C, the last moves to place 1 and the
            // gap to place 2, where `resize` drops it.
            std::swap(_entries[kept++], entry);
        } else if (entry.task) {
            _ended.push_back(std::move(entry.task));
        }
    }
    _entries.resize(kept);
    // Last, because what a task captured may leave the clock as it is freed.
    _ended.clear();
}

std::optional<double> Clock::timeUntilDue() const {
    std::optional<double> soonest;
    for (const Entry& entry : _entries) {
        const auto due = entry.animatable ? entry.animatable->timeUntilDue() : std::nullopt;
        if (due && (!soonest || *due < *soonest))
            soonest = due;
    }
    return soonest;
}

std::size_t Clock::size() const {
    return std::ranges::count_if(_entries, [](const Entry& entry) { return entry.animatable != nullptr; });
}

} // namespace korvane::core
