#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace korvane::engine {

/// What typing may put into a text input.
struct InputLimits {
    static constexpr std::size_t DEFAULT_MAX_CHARS = 1024;

    bool digitsOnly = false;
    std::size_t maxChars = DEFAULT_MAX_CHARS;
};

/// One line of text with a caret and a selection. Positions lie between characters.
class EditBuffer {
public:
    const std::u32string& text() const { return _text; }
    /// Puts the caret at the end.
    void setText(std::u32string text);

    std::size_t caret() const { return _caret; }
    std::size_t selectionBegin() const { return std::min(_anchor, _caret); }
    std::size_t selectionEnd() const { return std::max(_anchor, _caret); }
    std::u32string_view selection() const;

    /// With `extend`, the selection follows the caret; otherwise it ends.
    void moveTo(std::size_t position, bool extend);
    void moveLeft(bool extend);
    void moveRight(bool extend);
    void selectAll();

    /// Replaces the selection by as much as the limits admit. Control characters are dropped.
    void insert(std::u32string_view typed, const InputLimits& limits);
    void eraseSelection();
    /// These erase the selection or, without one, a character.
    void eraseBackward();
    void eraseForward();

private:
    std::u32string _text;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;
};

} // namespace korvane::engine
