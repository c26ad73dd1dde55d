#pragma once

#include "game/model/vo/PayLine.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace korvane::game {

/// One thing that happens in a win presentation.
struct PayLineStep {
    enum class Action {
        AnimateSymbol,
        StopSymbolAnimations,
        ShowPayLine,
        TerminatePayLine,
        RemoveLines,
        ApplyPendingWin,
        ShowGamePopUp,
        RemovePopUp,
        StartExtraScatterPopUpSequence,
        StopExtraScatterPopUpSequence,
        EndPayLines
    };

    double time = 0; // seconds from the presentation's start
    Action action = Action::EndPayLines;
    PayLineVO line;           // for the actions that concern one
    std::string_view winType; // an ApplyPendingWinType
};

/// A presentation while it is being laid out: steps are added at a running time.
class PayLineTimeline {
public:
    void add(PayLineStep::Action action, const PayLineVO& line = {}) { _steps.push_back({_now, action, line}); }
    void wait(double seconds) { _now += std::max(seconds, 0.0); }
    /// Applying the win empties the pending win, so an earlier update that applied it now only shows it.
    void updateWin(std::string_view winType = ApplyPendingWinType::UPDATE_WIN_DONT_APPLY);

    /// The steps in order of time, closed by the end. The win is shown by then in any case.
    std::vector<PayLineStep> finish();

private:
    /// The pause before the first step and after the last.
    static constexpr double MARGIN = 0.05;

    double _now = MARGIN;
    std::optional<std::size_t> _lastUpdate;
    std::vector<PayLineStep> _steps;
};

} // namespace korvane::game
