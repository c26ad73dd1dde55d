/*
 * Collects steps and tracks the latest win update by its index.
 */
#include "game/model/payLines/PayLineTimeline.hpp"

namespace korvane::game {

void PayLineTimeline::updateWin(std::string_view winType) {
    if (_lastUpdate && _steps[*_lastUpdate].winType == ApplyPendingWinType::APPLY_WIN)
        _steps[*_lastUpdate].winType = ApplyPendingWinType::UPDATE_WIN_DONT_APPLY;
    _lastUpdate = _steps.size();
    _steps.push_back({.time = _now, .action = PayLineStep::Action::ApplyPendingWin, .winType = winType});
}

std::vector<PayLineStep> PayLineTimeline::finish() {
    // With nothing laid out, the result is a win update at 0.05 s and the end at 0.1 s.
    if (!_lastUpdate)
        updateWin();
    wait(MARGIN);
    add(PayLineStep::Action::EndPayLines);
    return std::move(_steps);
}

} // namespace korvane::game
