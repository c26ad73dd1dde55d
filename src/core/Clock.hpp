#pragma once

#include "core/Easing.hpp"
#include "core/Scope.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvane::core {

class Clock;
class Logger;
struct TweenSpec;

/// Something that a clock moves on: a clip, an emitter, a tween. It leaves its clock when it is destroyed.
class Animatable {
public:
    Animatable() = default;
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable() { leaveClock(); }

    virtual void advanceTime(double seconds) = 0;
    /// How long the loop may sleep before this needs an advance: 0 for every frame, nothing while it rests.
    virtual std::optional<double> timeUntilDue() const { return 0.0; }

    bool onClock() const { return _clock != nullptr; }
    void leaveClock();

private:
    friend class Clock;

    Clock* _clock = nullptr;
    std::size_t _place = 0;
};

/// Advances delayed calls, tweens and other animatables, in the order in which they were added.
///
/// Work added during an advance waits for the next, even with a delay of 0. Adding, removing, cancelling and purging
/// are safe inside callbacks, and an error in one callback is logged and ends only that.
class Clock {
public:
    explicit Clock(Logger& logger) : _logger(logger) {}
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    ~Clock();

    Easings easings;

    /// The clock does not own it. Adding it again changes nothing.
    void add(Animatable& animatable);
    void remove(Animatable& animatable);
    bool contains(const Animatable& animatable) const { return animatable._clock == this; }

    /// A delay of 0, less or NaN is due at the next advance.
    Subscription delayedCall(Scope& scope, double seconds, std::function<void()> call);

    /// A call that `cancelCalls` can name. Asked for twice, it runs twice.
    template <class Owner, class Method>
    Subscription delayedCall(Scope& scope, double seconds, Owner* owner, Method method) {
        return schedule(scope, seconds, 0, [owner, method] { (owner->*method)(); }, {owner, method});
    }

    Subscription delayedCallInFrames(Scope& scope, int frames, std::function<void()> call);

    /// Runs a tween to its end. One that is to be paused or run again is a `Tween` member instead.
    Subscription tween(Scope& scope, TweenSpec spec);

    template <class Owner, class Method>
    void cancelCalls(const Owner* owner, Method method) {
        cancelMatching({owner, method}, nullptr);
    }
    /// Kills the tweens whose `TweenSpec::target` this is.
    void cancelTweensOf(const void* target) { cancelMatching({}, target); }

    /// Drops everything, also what the running advance has not reached yet.
    void purge();

    void advance(double seconds);

    /// Seconds until the next advance is needed, or nothing while all rests.
    std::optional<double> timeUntilDue() const;
    /// How many things are on the clock.
    std::size_t size() const;

private:
    friend class Animatable;
    friend class Tween;
    class Task;
    class DelayedCall;
    class TweenRun;

    struct Entry {
        Animatable* animatable = nullptr; // null once it has left
        std::shared_ptr<Task> task;       // set for what the clock owns
    };

    Subscription schedule(Scope& scope, double seconds, int frames, std::function<void()> call, const CallbackId& id);
    void run(std::shared_ptr<Task> task);
    void cancelMatching(const CallbackId& id, const void* target);
    void compact();

    Logger& _logger;
    std::vector<Entry> _entries;
    std::vector<std::shared_ptr<Task>> _ended;
};

/// The display engine's clock: it stops while the application is deactivated, and a game's teardown purges it.
class FrameClock : public Clock {
public:
    using Clock::Clock;
};

/// Runs from launch on, whatever the display engine does.
class TweenClock : public Clock {
public:
    using Clock::Clock;
};

/// One-shot timers that no purge touches.
class TimerClock : private Clock {
public:
    using Clock::advance;
    using Clock::Clock;
    using Clock::size;
    using Clock::timeUntilDue;

    Subscription after(Scope& scope, double milliseconds, std::function<void()> call) {
        return delayedCall(scope, milliseconds / 1000, std::move(call));
    }
};

} // namespace korvane::core
