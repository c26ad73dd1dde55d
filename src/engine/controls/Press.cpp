/*
 * Moves a button's state through one touch, with two flags kept between calls: whether a press is
 * held, and whether it has slid off the button.
 */
#include "engine/controls/Press.hpp"

#include "engine/display/Event.hpp"

#include <utility>

namespace korvane::engine {

Press::Step Press::follow(const TouchEvent& touch, bool inside, ButtonState state) {
    switch (touch.phase) {
    case TouchPhase::Began:
        _held = true;
        _slidOff = false;
        return {ButtonState::Down};
    case TouchPhase::Moved:
        if (_held && !inside && state == ButtonState::Down) {
            _slidOff = true;
            return {ButtonState::Up};
        }
        // Coming back presses again only after a slide off, so a state set from outside is not
        // overwritten.
        return {inside && std::exchange(_slidOff, false) ? ButtonState::Down : state};
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        // An end without a beginning leaves the state alone.
        if (!std::exchange(_held, false))
            return {state};
        return {ButtonState::Up, touch.phase == TouchPhase::Ended && inside && state == ButtonState::Down};
    case TouchPhase::Hover:
        return {state == ButtonState::Up ? ButtonState::Over : state};
    case TouchPhase::HoverEnded:
        return {state == ButtonState::Over ? ButtonState::Up : state};
    }
    return {state};
}

} // namespace korvane::engine
