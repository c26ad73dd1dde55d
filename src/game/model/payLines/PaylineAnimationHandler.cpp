/*
 * Schedules a finished timeline on the frame clock and passes each step to the presenter when it
 * is due. `_reached` records how far it got, and being empty means that nothing runs.
 */
#include "game/model/payLines/PaylineAnimationHandler.hpp"

#include "core/Clock.hpp"
#include "lobby/model/vo/Vocabulary.hpp"

namespace korvane::game {

void PaylineAnimationHandler::destroy() {
    _steps.clear();
    _reached.reset();
}

bool PaylineAnimationHandler::isRegularKind(const PayLineVO& line) {
    using lobby::LineWinType;
    return line.type == LineWinType::REGULAR_WIN || line.type == LineWinType::FREE_SPIN_INSIDE_WIN ||
           line.type == LineWinType::FREE_SPIN_INSIDE_WIN_EXPAND_SYMBOLS;
}

bool PaylineAnimationHandler::isDoubler(const PayLineVO& line) {
    return line.type == lobby::LineWinType::DOUBLER;
}

std::string_view PaylineAnimationHandler::shownBefore(bool doublerAhead) {
    return doublerAhead ? ApplyPendingWinType::UPDATE_HALF_DONT_APPLY : ApplyPendingWinType::UPDATE_WIN_DONT_APPLY;
}

void PaylineAnimationHandler::addAwardPopUp(PayLineTimeline& timeline, const PayLineVO& line) const {
    if (!_timing.freeSpinPopUpActive)
        return;
    timeline.add(Action::ShowGamePopUp, line);
    // If the pack gives no time this waits 0 s, so the pop-up is removed at the moment it shows.
    timeline.wait(_timing.ofPopUp(line.symbol));
    timeline.add(Action::RemovePopUp);
}

void PaylineAnimationHandler::play(PayLineTimeline timeline) {
    // Marks the presentation as running before its first step, so that `skipToEnd` works from the
    // start.
    _reached.emplace();
    // Each call captures its own copy of the step, because the list is gone after the loop.
    for (const PayLineStep& step : timeline.finish())
        _clock.delayedCall(_steps, step.time, [this, step] { run(step); });
}

void PaylineAnimationHandler::skipToEnd() {
    if (!_reached)
        return;
    const double time = _reached->time;
    const bool winApplied = _reached->winType == ApplyPendingWinType::APPLY_WIN;
    // Comes after the reads above, as it empties `_reached`, and before the end, so that no
    // waiting step can follow it.
    destroy();
    if (!winApplied)
        _presenter.present(
            {.time = time, .action = Action::ApplyPendingWin, .winType = ApplyPendingWinType::APPLY_WIN});
    _presenter.present({.time = time, .action = Action::EndPayLines});
}

void PaylineAnimationHandler::run(const PayLineStep& step) {
    // Set before presenting, so a stop raised by the presenter already sees this step, or none
    // after the end.
    _reached = step.action == Action::EndPayLines ? std::nullopt : std::optional(step);
    _presenter.present(step);
}

} // namespace korvane::game
