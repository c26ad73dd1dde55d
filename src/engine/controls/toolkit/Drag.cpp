#include "engine/controls/toolkit/Drag.hpp"

#include <cmath>
#include <utility>

namespace korvane::engine::toolkit {
namespace {

/// How far a finger may waver in a tap.
constexpr double SLOP = 6;

} // namespace

double Drag::follow(TouchPhase phase, double y) {
    if (phase == TouchPhase::Began) {
        _lastY = y;
        _moved = false;
    }
    if (phase != TouchPhase::Moved || (!_moved && std::abs(y - _lastY) < SLOP))
        return 0;
    _moved = true;
    return y - std::exchange(_lastY, y);
}

} // namespace korvane::engine::toolkit
