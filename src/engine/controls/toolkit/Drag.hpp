#pragma once

#include "engine/display/Event.hpp"

namespace korvane::engine::toolkit {

/// Tells a vertical drag from a tap.
class Drag {
public:
    /// The way that the touch, at height `y`, has dragged since the last call: 0 until it has left its first spot.
    double follow(TouchPhase phase, double y);
    /// Whether the current or last touch has left its first spot.
    bool moved() const { return _moved; }

private:
    double _lastY = 0;
    bool _moved = false;
};

} // namespace korvane::engine::toolkit
