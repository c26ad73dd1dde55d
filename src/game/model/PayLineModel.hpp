#pragma once

#include "game/model/payLines/PaylineAnimationHandler.hpp"
#include "game/model/vo/PayLine.hpp"
#include "game/model/vo/PayLinesConfig.hpp"
#include "game/signal/PayLineEvents.hpp"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace korvane::game {

class FreeSpinModel;

/// Knows the winning lines of the current spin, and turns each step of their presentation into an event.
class PayLineModel final : private IPayLinePresenter {
public:
    PayLineModel(core::Logger& logger, core::FrameClock& clock, const FreeSpinModel& freeSpins,
                 AnimateSymbols& animateSymbols, StopSymbolAnimation& stopSymbolAnimation,
                 DisplayPayLine& displayPayLine, TerminatePayLine& terminatePayLine, ApplyPendingWin& applyPendingWin,
                 DisplayGamePopUp& displayPopUp, RemoveDisplayPopUp& removePopUp,
                 StartExtraScatterPopUpSequence& startExtraScatter, StopExtraScatterPopUpSequence& stopExtraScatter,
                 PayLinesEnded& ended);

    /// Taken by the next `configure`.
    bool freeSpinPopUpActive = false;
    /// The server's line shapes: for each line, a row a reel.
    std::vector<std::vector<int>> payLinesVector;
    /// The name of the requested lines that are on show, if any.
    std::set<std::string> payLineSelectorCollection;

    void configure(const PayLinesConfigVO& config);
    /// How each line is drawn.
    const std::vector<PayLineUIVO>& uiConfig() const { return _uiConfig; }

    void addPayLineResult(std::vector<PayLineVO> result);
    /// The current spin's wins; empty without any.
    const std::vector<PayLineVO>& payLineResult() const { return _result; }
    /// The wins of the last spin that had any.
    const std::vector<PayLineVO>& lastResult() const { return _lastResult; }
    void resetPayLines() { _result.clear(); }

    void startPayLines();
    void stopPayLines(bool clickForced = false);

    /// Draws a line, without boxes or animation.
    void showLine(int line);
    /// Without a list, every line.
    void removeLines(std::optional<std::vector<int>> lines = {});

    void destroy();

private:
    void present(const PayLineStep& step) override;
    void animateSymbol(PayLineVO line);

    core::Logger& _logger;
    core::FrameClock& _clock;
    const FreeSpinModel& _freeSpins;
    AnimateSymbols& _animateSymbols;
    StopSymbolAnimation& _stopSymbolAnimation;
    DisplayPayLine& _displayPayLine;
    TerminatePayLine& _terminatePayLine;
    ApplyPendingWin& _applyPendingWin;
    DisplayGamePopUp& _displayPopUp;
    RemoveDisplayPopUp& _removePopUp;
    StartExtraScatterPopUpSequence& _startExtraScatter;
    StopExtraScatterPopUpSequence& _stopExtraScatter;
    PayLinesEnded& _ended;

    std::vector<PayLineUIVO> _uiConfig;
    std::vector<PayLineVO> _result;
    std::vector<PayLineVO> _lastResult;
    /// Outlives `destroy`, which may run inside one of its steps; the next `configure` replaces it.
    std::unique_ptr<IPaylineAnimationHandler> _handler;
};

} // namespace korvane::game
