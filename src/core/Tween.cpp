/*
 * Moves numeric properties over time, in runs that the clock advances. A run waits out its delay,
 * reads the starting values once, then sets its tracks by the eased share of their way until the
 * last pass is done. Clock::tween ties a run to a scope, while Tween keeps its run to pause or
 * replay it. A cancelled run is not revived: restarting makes a new one from the same spec and
 * starting values.
 */
#include "core/Tween.hpp"

#include "core/ClockTask.hpp"

#include <cmath>

namespace korvane::core {

Property propertyOf(double& value) {
    return {[&value] { return value; }, [&value](double next) { value = next; }};
}

/// One play of a tween. Any callback or setter may cancel it, so it checks after each.
class Clock::TweenRun final : public Task {
public:
    explicit TweenRun(TweenSpec spec, std::vector<double> starts = {})
        : _spec(std::move(spec)), _starts(std::move(starts)), _elapsed(-positiveOrZero(_spec.delay)) {
        target = _spec.target;
    }

    bool paused = false;

    std::shared_ptr<TweenRun> replay() const { return std::make_shared<TweenRun>(_spec, _starts); }

    void advanceTime(double seconds) override {
        if (paused)
            return;
        _elapsed += seconds;
        if (_elapsed < -SLACK)
            return;
        if (!std::exchange(_started, true))
            begin();

        const double passes = _spec.duration > 0 ? (_elapsed + SLACK) / _spec.duration : HUGE_VAL;
        // With repeat 2 the end comes at 3 passes. An endless tween is done only when passes is
        // infinite, as it is without a positive duration.
        const bool done = _spec.repeat < 0 ? std::isinf(passes) : passes >= _spec.repeat + 1.0;
        // With yoyo and an odd repeat the last pass runs backwards, so the tween ends where it
        // began.
        if (done)
            show(_spec.yoyo && _spec.repeat % 2 == 1 ? 0 : 1);
        else
            show(ratioAfter(passes));
        notify(_spec.onUpdate);

        if (done && active()) {
            // Cancelled before onComplete, so that the callback finds the tween ended and may
            // start it again.
            cancel();
            if (_spec.onComplete)
                _spec.onComplete();
        }
    }

    std::optional<double> timeUntilDue() const override {
        return paused ? std::nullopt : std::optional(positiveOrZero(-_elapsed));
    }

    void show(double ratio) {
        const double way = ratio == 0 ? 0 : _spec.easing(ratio);
        for (std::size_t i = 0; i < _starts.size() && active(); ++i) {
            const Track& track = _spec.tracks[i];
            // At ratio 1 the end is set directly, free of rounding and of what the easing returns.
            track.property.set(ratio == 1 ? track.end : _starts[i] + (track.end - _starts[i]) * way);
        }
    }

private:
    void begin() {
        notify(_spec.onStart);
        // Goes on after the values already given, so a replay reads none of them again.
        for (std::size_t i = _starts.size(); i < _spec.tracks.size() && active(); ++i)
            _starts.push_back(_spec.tracks[i].property.get());
    }

    double ratioAfter(double passes) const {
        const double whole = std::floor(passes);
        // SLACK can lift passes over a whole number before _elapsed gets there, which would put
        // the ratio just below 0.
        const double ratio = positiveOrZero(_elapsed / _spec.duration - whole);
        // With passes of 2 seconds, 3.5 seconds give whole 1 and ratio 0.75, which yoyo turns into
        // 0.25.
        return _spec.yoyo && std::fmod(whole, 2) == 1 ? 1 - ratio : ratio;
    }

    void notify(const std::function<void()>& callback) const {
        if (callback && active())
            callback();
    }

    TweenSpec _spec;
    std::vector<double> _starts;
    double _elapsed; // negative during the delay
    bool _started = false;
};

Subscription Clock::tween(Scope& scope, TweenSpec spec) {
    const auto task = std::make_shared<TweenRun>(std::move(spec));
    run(task);
    return scope.adopt(task);
}

void Tween::start(TweenSpec spec) {
    kill();
    _run = std::make_shared<Clock::TweenRun>(std::move(spec));
    _clock.run(_run);
}

void Tween::restart() {
    if (!_run)
        return;
    kill();
    _run = _run->replay();
    _clock.run(_run);
}

void Tween::pause() {
    if (_run)
        _run->paused = true;
}

void Tween::resume() {
    if (_run)
        _run->paused = false;
}

void Tween::pauseAtStart() {
    restart();
    pause();
    if (_run)
        _run->show(0);
}

// The ended run is kept, because restart takes the spec and starting values from it.
void Tween::kill() {
    if (_run)
        _run->cancel();
}

bool Tween::running() const {
    return _run && _run->active() && !_run->paused;
}

} // namespace korvane::core
