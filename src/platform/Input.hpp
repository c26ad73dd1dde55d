#pragma once

#include <cstdint>
#include <string>

namespace korvane::platform {

/// `Cancelled` ends a touch that must trigger nothing, as when the window is minimised under the finger.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One step of a finger. The mouse is one finger, which touches while its left button is held.
struct TouchInput {
    TouchPhase phase = TouchPhase::Began;
    /// In pixels of the screen (`IWindow::screenSize`), from its top left. A drag may leave the screen.
    double x = 0;
    double y = 0;
    /// The same from `Began` to the end of a touch, and different for fingers that are down together.
    std::int64_t id = 0;
};

/// A letter's code is its capital's ASCII value, and a digit's its own.
struct KeyCode {
    static constexpr int BACKSPACE = 8;
    static constexpr int TAB = 9;
    static constexpr int ENTER = 13;
    static constexpr int SHIFT = 16;
    static constexpr int CONTROL = 17;
    static constexpr int ALT = 18;
    static constexpr int ESCAPE = 27;
    static constexpr int SPACE = 32;
    static constexpr int END = 35;
    static constexpr int HOME = 36;
    static constexpr int LEFT = 37;
    static constexpr int UP = 38;
    static constexpr int RIGHT = 39;
    static constexpr int DOWN = 40;
    static constexpr int DELETE = 46;
    static constexpr int A = 'A';
    static constexpr int C = 'C';
    static constexpr int V = 'V';
    static constexpr int X = 'X';
};

enum class KeyPhase { Down, Up };

struct KeyInput {
    KeyPhase phase = KeyPhase::Down;
    /// A `KeyCode`, or 0 for a key that has none.
    int code = 0;
    /// Derived from the key and Shift alone, so it is also there on release and with Control held; else 0.
    char32_t character = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
    /// The key is held, and this is not its first `Down`.
    bool repeat = false;
};

/// Typed text in UTF-8, after the keyboard layout and the input method. It follows its key's `Down`.
struct TextEntry {
    std::string text;
};

} // namespace korvane::platform
