#pragma once

#include "engine/display/Geometry.hpp"

#include <any>

namespace korvane::engine {

class DisplayObject;

/// An event that bubbles from its target up to the stage.
struct Event {
    DisplayObject& target;
    std::any data;
    bool stopped = false;
    bool stoppedImmediately = false;

    /// The other listeners of the current object still hear the event; its parents do not.
    void stopPropagation() { stopped = true; }
    /// No further listener hears the event.
    void stopImmediatePropagation() { stopped = stoppedImmediately = true; }
};

enum class TouchPhase {
    Began,
    Moved,
    Ended,
    /// The touch is over and must not count as a tap: a swipe took it, or its target left the stage.
    Cancelled,
    /// The mouse moved over the target with no button held.
    Hover,
    /// The mouse is no longer over the target.
    HoverEnded,
};

/// The one touch that the display list takes. All its phases go to the object on which it began.
struct TouchEvent : Event {
    TouchPhase phase = TouchPhase::Began;
    /// In the coordinates of the target's stage.
    Point position;
};

/// One of the fingers on the screen, as gestures see it.
struct Finger {
    long long id = 0;
    /// Never one of the hover phases.
    TouchPhase phase = TouchPhase::Began;
    /// In screen pixels, so that a gesture feels the same at every stage size.
    Point position;
    /// Where the finger came down.
    Point origin;
};

} // namespace korvane::engine
