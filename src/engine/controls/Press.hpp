#pragma once

namespace korvane::engine {

struct TouchEvent;

enum class ButtonState { Up, Down, Over, Disabled };

/// The rule by which touches move any kind of button through its states.
class Press {
public:
    struct Step {
        ButtonState state = ButtonState::Up;
        bool tapped = false;
    };

    /// Only a release from `Down` taps. A state that the button was given during the touch stands, so that a long
    /// press which lifts the button does not also tap it.
    Step follow(const TouchEvent& touch, bool inside, ButtonState state);

private:
    bool _held = false;
    bool _slidOff = false;
};

} // namespace korvane::engine
