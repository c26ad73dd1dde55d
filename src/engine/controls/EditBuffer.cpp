#include "engine/controls/EditBuffer.hpp"

namespace korvane::engine {
namespace {

bool admits(const InputLimits& limits, char32_t character) {
    if (limits.digitsOnly)
        return character >= U'0' && character <= U'9';
    return character >= U' ' && character != U'\x7F';
}

} // namespace

void EditBuffer::setText(std::u32string text) {
    _text = std::move(text);
    moveTo(_text.size(), false);
}

std::u32string_view EditBuffer::selection() const {
    return std::u32string_view(_text).substr(selectionBegin(), selectionEnd() - selectionBegin());
}

void EditBuffer::moveTo(std::size_t position, bool extend) {
    _caret = std::min(position, _text.size());
    if (!extend)
        _anchor = _caret;
}

void EditBuffer::moveLeft(bool extend) {
    if (!extend && _anchor != _caret)
        moveTo(selectionBegin(), false);
    else if (_caret > 0)
        moveTo(_caret - 1, extend);
}

void EditBuffer::moveRight(bool extend) {
    moveTo(!extend && _anchor != _caret ? selectionEnd() : _caret + 1, extend);
}

void EditBuffer::selectAll() {
    _anchor = 0;
    _caret = _text.size();
}

void EditBuffer::insert(std::u32string_view typed, const InputLimits& limits) {
    const std::size_t kept = _text.size() - selection().size();
    std::u32string admitted;
    for (const char32_t character : typed)
        if (admits(limits, character) && kept + admitted.size() < limits.maxChars)
            admitted += character;
    if (admitted.empty())
        return;
    eraseSelection();
    _text.insert(_caret, admitted);
    moveTo(_caret + admitted.size(), false);
}

void EditBuffer::eraseSelection() {
    _text.erase(selectionBegin(), selection().size());
    moveTo(selectionBegin(), false);
}

void EditBuffer::eraseBackward() {
    if (selection().empty())
        moveLeft(true);
    eraseSelection();
}

void EditBuffer::eraseForward() {
    if (selection().empty())
        moveRight(true);
    eraseSelection();
}

} // namespace korvane::engine
