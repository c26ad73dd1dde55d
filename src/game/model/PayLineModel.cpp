/*
 * Chooses a handler that lays out a spin's wins as timed steps, and turns each step that comes
 * back through `present` into an event for the views. The usual order is `configure`,
 * `addPayLineResult`, `startPayLines`, since a start hands over the result held at that moment.
 * Until `configure` has made a handler, starting and stopping do nothing.
 */
#include "game/model/PayLineModel.hpp"

#include "core/Logger.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/payLines/QuilloraPaylineAnimationHandler.hpp"
#include "game/model/payLines/StandardPaylineAnimationHandler.hpp"

namespace korvane::game {

PayLineModel::PayLineModel(core::Logger& logger, core::FrameClock& clock, const FreeSpinModel& freeSpins,
                           AnimateSymbols& animateSymbols, StopSymbolAnimation& stopSymbolAnimation,
                           DisplayPayLine& displayPayLine, TerminatePayLine& terminatePayLine,
                           ApplyPendingWin& applyPendingWin, DisplayGamePopUp& displayPopUp,
                           RemoveDisplayPopUp& removePopUp, StartExtraScatterPopUpSequence& startExtraScatter,
                           StopExtraScatterPopUpSequence& stopExtraScatter, PayLinesEnded& ended)
    : _logger(logger), _clock(clock), _freeSpins(freeSpins), _animateSymbols(animateSymbols),
      _stopSymbolAnimation(stopSymbolAnimation), _displayPayLine(displayPayLine), _terminatePayLine(terminatePayLine),
      _applyPendingWin(applyPendingWin), _displayPopUp(displayPopUp), _removePopUp(removePopUp),
      _startExtraScatter(startExtraScatter), _stopExtraScatter(stopExtraScatter), _ended(ended) {}

// Replaces the handler and the drawing settings. The pop-up flag is copied into the timing here,
// so a later change to it has no effect on this handler.
void PayLineModel::configure(const PayLinesConfigVO& config) {
    // The presenter base is private, so the conversion must happen inside this class;
    // `make_unique` could not do it from `*this`.
    IPayLinePresenter& presenter = *this;
    PayLineTiming timing(_logger, config, freeSpinPopUpActive);
    if (config.type == PayLineAnimationMode::ANIMATE_SYMBOLS_THEN_SHOW_ALL) {
        _handler = std::make_unique<QuilloraPaylineAnimationHandler>(_clock, presenter, std::move(timing));
    } else {
        // An unknown type still gets a handler, so one exists after each `configure`.
        if (config.type != PayLineAnimationMode::ANIMATE_AND_SHOW_ONE_AT_A_TIME)
            _logger.warn("Unknown pay-line presentation \"{}\"; lines are shown one at a time", config.type);
        _handler = std::make_unique<StandardPaylineAnimationHandler>(_clock, presenter, std::move(timing));
    }
    _uiConfig = config.payLines;
}

// A result without wins empties the current one but leaves the last win. After 2 lines and then
// none, `payLineResult` is empty and `lastResult` still holds the 2.
void PayLineModel::addPayLineResult(std::vector<PayLineVO> result) {
    if (!result.empty())
        _lastResult = result;
    // Must follow the copy above, because the move takes the lines out of `result`.
    _result = std::move(result);
}

void PayLineModel::startPayLines() {
    // The extra scatter is passed on only while both counts agree: 10 won and 10 in total gives
    // true, 10 won and 20 in total gives false.
    const bool firstAward = _freeSpins.freeSpinWon() == _freeSpins.freeSpinTotalWon();
    if (_handler)
        _handler->animate(_result, _freeSpins.extraScatter && firstAward, _freeSpins.active());
}

void PayLineModel::stopPayLines(bool clickForced) {
    if (_handler)
        _handler->stopPaylines(clickForced);
}

void PayLineModel::showLine(int line) {
    _logger.debug("show line");
    _displayPayLine.dispatch({.line = line});
}

// Passes a missing list on as it is, which the event takes as every line.
void PayLineModel::removeLines(std::optional<std::vector<int>> lines) {
    _logger.debug("remove lines");
    _terminatePayLine.dispatch({std::move(lines)});
}

void PayLineModel::destroy() {
    // The handler drops its waiting steps first, so that none falls due once the data is gone.
    if (_handler)
        _handler->destroy();
    _uiConfig.clear();
    _result.clear();
    _lastResult.clear();
    payLinesVector.clear();
    payLineSelectorCollection.clear();
}

void PayLineModel::present(const PayLineStep& step) {
    using Action = PayLineStep::Action;
    switch (step.action) {
    case Action::AnimateSymbol:
        _logger.debug("Animate payLine {} time: {:.2f}", step.line.line, step.time);
        return animateSymbol(step.line);
    case Action::StopSymbolAnimations:
        _logger.debug(" terminate animations  time: {:.2f}", step.time);
        return _stopSymbolAnimation.dispatch();
    case Action::ShowPayLine:
        _logger.debug("show payline: {} time: {:.2f}", step.line.line, step.time);
        return _displayPayLine.dispatch(step.line);
    case Action::TerminatePayLine:
        _logger.debug("terminate all paylines time: {:.2f}", step.time);
        return _terminatePayLine.dispatch({});
    case Action::RemoveLines:
        _logger.debug("remove lines time: {:.2f}", step.time);
        return _terminatePayLine.dispatch({});
    case Action::ApplyPendingWin:
        _logger.debug("apply pending win time: {:.2f}", step.time);
        // The step holds only a view of the win type, so the event gets a string of its own.
        return _applyPendingWin.dispatch({std::string(step.winType)});
    case Action::ShowGamePopUp:
        _logger.debug("show game popup");
        return _displayPopUp.dispatch(step.line);
    case Action::RemovePopUp:
        _logger.debug("remove pop up");
        return _removePopUp.dispatch();
    case Action::StartExtraScatterPopUpSequence:
        _logger.debug("start special symbol sequence");
        return _startExtraScatter.dispatch();
    case Action::StopExtraScatterPopUpSequence:
        _logger.debug("stop special symbol sequence");
        return _stopExtraScatter.dispatch();
    case Action::EndPayLines:
        _logger.debug("End PayLine State  time: {:.2f}", step.time);
        return _ended.dispatch();
    }
}

// Takes the line by value, so that the mark stays out of the step and the stored results.
void PayLineModel::animateSymbol(PayLineVO line) {
    // The series' symbol is marked only once a free spin has been played. With `played()` at 0 its
    // line goes out as it came.
    if (_freeSpins.active() && _freeSpins.played() > 0 && _freeSpins.extraScatter == line.symbol)
        line.specialSymbol = true;
    _animateSymbols.dispatch(std::move(line));
}

} // namespace korvane::game
