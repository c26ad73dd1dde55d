/*
 * Turns the start of a touch on an enabled marker into an event with its lines, and dims number
 * markers whose line is not selected.
 */
#include "game/slotGame/view/payLine/PayLineHolders.hpp"

namespace korvane::game {

void PayLineHolder::onTouch(engine::TouchEvent& touch) {
    if (touch.phase != engine::TouchPhase::Began || !_enabled)
        return;
    touch.stopPropagation();
    trigger(payLines);
}

void PayLineHolderLineNumber::setEnabled(bool enabled) {
    constexpr double DIMMED = 0.5;
    setAlpha(enabled ? 1 : DIMMED);
}

void PayLineHolderLineNumber::setLinesSelected(int lines) {
    // With 4 as its first line, the marker lights from 5 selected lines on; without lines it stays
    // dimmed.
    setEnabled(!payLines.empty() && lines > payLines.front());
}

} // namespace korvane::game
