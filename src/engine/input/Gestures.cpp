/*
 * Recognises long presses and swipes from the finger events that reach a target. A long press
 * collects fingers until the wanted number is down, then lets a timer run that any failure clears.
 * A swipe follows a single finger and compares its way from the origin with two thresholds, with a
 * deadline between them. Both measure against the height of the native overlay, so the same
 * movement counts alike in either direction.
 */
#include "engine/input/Gestures.hpp"

#include "core/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Touches.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvane::engine {
namespace {

// Distances are shares of the screen's height.
constexpr double RESTING_DISTANCE = 0.03;
// On a screen 1000 pixels high, a finger rests up to 30 pixels from its origin and has swiped at
// 80.
constexpr double SWIPE_DISTANCE = 0.08;
/// From when the finger stops resting until it must have covered the swipe's distance.
constexpr double SWIPE_MILLISECONDS = 500;

double shareOfScreen(const Engine& engine, Point offset) {
    return offset.length() / engine.nativeOverlay().stageHeight();
}

} // namespace

LongPressGesture::LongPressGesture(Engine& engine, DisplayObject& target, LongPressOptions options)
    : _engine(engine), _options(options) {
    _watch = target.fingerTouched().add(_scope, this, &LongPressGesture::onFinger);
}

void LongPressGesture::onFinger(const Finger& finger) {
    if (finger.phase == TouchPhase::Began) {
        // Only the first finger of a new press clears a failure, so lifting one of two fingers and
        // putting it back does not start the wait again.
        if (_fingers.empty()) {
            _failed = false;
        }
        _fingers.push_back(finger.id);
        if (std::ssize(_fingers) > _options.touchCount) {
            fail();
        } else if (std::ssize(_fingers) == _options.touchCount && !_failed) {
            _engine.timerClock().after(_wait, std::max(_options.minimumMilliseconds, 1), [this] {
                // The target may have been disposed of during the wait, while this gesture still
                // lives.
                if (_watch.active()) {
                    recognized.dispatch();
                }
            });
        }
    } else if (finger.phase != TouchPhase::Moved) {
        // A normal release ends here too: it stops the wait if the press was too short, and
        // changes nothing that was already recognised.
        if (std::erase(_fingers, finger.id) > 0) {
            fail();
        }
    } else if (shareOfScreen(_engine, finger.position - finger.origin) > RESTING_DISTANCE) {
        fail();
    }
}

void LongPressGesture::fail() {
    _failed = true;
    _wait.clear();
}

SwipeGesture::SwipeGesture(Engine& engine, DisplayObject& target, SwipeDirection direction)
    : _engine(engine), _direction(direction) {
    target.fingerTouched().add(_scope, this, &SwipeGesture::onFinger);
}

void SwipeGesture::onFinger(const Finger& finger) {
    if (finger.phase == TouchPhase::Began) {
        // A second finger makes it no swipe.
        const bool first = !_finger;
        // Clears `_finger`, which is why `first` is worked out beforehand.
        reset();
        if (first) {
            _finger = finger.id;
        }
    } else if (_finger == finger.id) {
        const Point offset = finger.position - finger.origin;
        // A cancelled finger counts as not having moved, so it can only end in the reset below.
        const double distance = finger.phase == TouchPhase::Cancelled ? 0 : shareOfScreen(_engine, offset);
        // Tested before the phase, so a release that is itself far enough still completes the
        // swipe.
        if (distance >= SWIPE_DISTANCE) {
            finish(offset);
        } else if (finger.phase != TouchPhase::Moved) {
            reset();
        } else if (distance > RESTING_DISTANCE && !std::exchange(_moving, true)) {
            // The exchange lets this run once a swipe; otherwise each further move would push the
            // deadline back.
            _engine.timerClock().after(_deadline, SWIPE_MILLISECONDS, [this] { reset(); });
        }
    }
}

void SwipeGesture::reset() {
    _finger.reset();
    _moving = false;
    _deadline.clear();
}

void SwipeGesture::finish(Point offset) {
    // Forgets the finger first, so its further moves cannot raise the same swipe again.
    reset();
    if (!allows(offset) || recognized.listenerCount() == 0) {
        return;
    }
    // Whoever hears the cancelled touch may end this gesture.
    auto recognize = _deadline.guard([this, offset] { recognized.dispatch(offset); });
    _engine.touches().cancelTouch();
    recognize();
}

bool SwipeGesture::allows(Point offset) const {
    switch (_direction) {
    case SwipeDirection::Down:
        // Strict comparisons: an exact diagonal such as (5, 5) is neither down nor horizontal.
        return offset.y > std::abs(offset.x);
    case SwipeDirection::Horizontal:
        return std::abs(offset.x) > std::abs(offset.y);
    case SwipeDirection::Any:
        break;
    }
    return true;
}

} // namespace korvane::engine
