#include "game/model/payLines/PayLineTimeline.hpp"

namespace korvane::game {

void PayLineTimeline::updateWin(std::string_view winType) {
    for (PayLineStep& earlier : _steps) {
        if (earlier.winType == ApplyPendingWinType::APPLY_WIN)
            earlier.winType = ApplyPendingWinType::UPDATE_WIN_DONT_APPLY;
    }
    _steps.push_back({.time = _now, .action = PayLineStep::Action::ApplyPendingWin, .winType = winType});
    _winUpdated = true;
}

std::vector<PayLineStep> PayLineTimeline::finish() {
    if (!_winUpdated)
        updateWin();
    wait(MARGIN);
    add(PayLineStep::Action::EndPayLines);
    return std::move(_steps);
}

} // namespace korvane::game
