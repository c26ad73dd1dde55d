#pragma once

#include "core/Clock.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace korvane::core {

struct Track;

/// A number that a tween can move. What it refers to must outlive the tween's owner.
struct Property {
    std::function<double()> get;
    std::function<void(double)> set;

    Track to(double end) const;
};

/// One property's way, from the value it has when the tween starts.
struct Track {
    Property property;
    double end = 0;
};

inline Track Property::to(double end) const {
    return {*this, end};
}

/// A plain variable as a property.
Property propertyOf(double& value);

struct TweenSpec {
    static constexpr int ENDLESS = -1;

    double duration = 0; // seconds a pass; with 0, less or NaN the tween ends at the next advance
    std::vector<Track> tracks;
    Easing easing = easing::linear;
    double delay = 0;
    int repeat = 0;               // passes after the first, or ENDLESS
    bool yoyo = false;            // every second pass runs backwards
    const void* target = nullptr; // the name by which `Clock::cancelTweensOf` finds it
    std::function<void()> onStart;
    std::function<void()> onUpdate;   // after each step; the last is exact
    std::function<void()> onComplete; // after the last update; left-over time is dropped
};

/// A tween that its owner keeps, to pause or run again. It ends with this object.
/// Every operation is harmless before the first start, after the end and after a purge of the clock.
class Tween {
public:
    explicit Tween(Clock& clock) : _clock(clock) {}
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween() { kill(); }

    /// Replaces what ran before, and sets out from the properties' current values. Safe in its own callbacks.
    void start(TweenSpec spec);
    /// Plays the last spec again, from the values at which it first started.
    void restart();
    void pause();
    void resume();
    /// Pauses, and puts the properties back to the values at which it first started.
    void pauseAtStart();
    /// Stops where it is, without completing.
    void kill();

    bool running() const;

private:
    Clock& _clock;
    std::shared_ptr<Clock::TweenRun> _run;
};

} // namespace korvane::core
