#pragma once

#include "core/Scope.hpp"
#include "core/Signal.hpp"
#include "engine/display/Event.hpp"

#include <optional>
#include <vector>

namespace korvane::engine {

class Engine;

// A gesture watches the touches that begin on its target or a descendant, and consumes none of them. It works for as
// long as both it and the target live, and may be made in the target's own constructor. For the whole screen, the
// target is the stage.

struct LongPressOptions {
    int touchCount = 1;
    /// 0 acts as 1.
    int minimumMilliseconds = 500;
};

/// Fingers that rest on the target for a while.
class LongPressGesture {
public:
    LongPressGesture(Engine& engine, DisplayObject& target, LongPressOptions options = {});

    /// Raised once a press, while it is still held.
    core::Signal<> recognized;

private:
    void onFinger(const Finger& finger);
    void fail();

    Engine& _engine;
    LongPressOptions _options;
    std::vector<long long> _fingers;
    /// A finger has moved, left or been one too many; nothing more happens until all are up.
    bool _failed = false;
    /// Ends when the target is disposed of or gone.
    core::Subscription _watch;
    core::Scope _wait;
    core::Scope _scope;
};

enum class SwipeDirection { Any, Down, Horizontal };

/// One finger that moves briskly. It cancels the tap of whatever it began on.
class SwipeGesture {
public:
    SwipeGesture(Engine& engine, DisplayObject& target, SwipeDirection direction = SwipeDirection::Any);

    /// Raised once a swipe, with the way covered so far in screen pixels: x is negative towards the left.
    /// A swipe that nobody listens to cancels no tap.
    core::Signal<Point> recognized;

private:
    void onFinger(const Finger& finger);
    void reset();
    void finish(Point offset);
    bool allows(Point offset) const;

    Engine& _engine;
    SwipeDirection _direction;
    std::optional<long long> _finger;
    bool _moving = false;
    core::Scope _deadline;
    core::Scope _scope;
};

} // namespace korvane::engine
