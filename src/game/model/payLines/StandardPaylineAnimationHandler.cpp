/*
 * Builds a timeline in which regular wins play in result order while special wins are collected,
 * sorted and appended behind them. One doublerAhead flag is shared by the special wins and decides
 * how far each may update the displayed win. Whether special wins occurred is remembered after the
 * timeline is built, because a later request to stop depends on it.
 */
#include "game/model/payLines/StandardPaylineAnimationHandler.hpp"

#include "lobby/model/vo/Vocabulary.hpp"

#include <algorithm>

namespace korvane::game {

void StandardPaylineAnimationHandler::animate(const std::vector<PayLineVO>& result, bool extraScatter,
                                              bool isFreeSpin) {
    PayLineTimeline timeline;
    std::vector<PayLineVO> special;
    for (const PayLineVO& line : result) {
        if (line.line < 0 || !isRegularKind(line))
            special.push_back(line);
        else
            addRegular(timeline, line);
    }

    // Highest index first, so 4, -1, -3 for input -3, 4, -1. Wins without a line thus follow those
    // on one, and equal indices keep their result order.
    std::ranges::stable_sort(special, std::greater(), &PayLineVO::line);
    bool doublerAhead = std::ranges::any_of(special, isDoubler);
    for (const PayLineVO& line : special)
        addSpecial(timeline, line, extraScatter, isFreeSpin, doublerAhead);

    _hasSpecialLines = !special.empty();
    play(std::move(timeline));
}

void StandardPaylineAnimationHandler::stopPaylines(bool clickForced) {
    // Only a forced click during special wins is refused; an unforced call skips to the end even
    // then.
    if (!clickForced || !_hasSpecialLines)
        skipToEnd();
}

void StandardPaylineAnimationHandler::addRegular(PayLineTimeline& timeline, const PayLineVO& line) const {
    timeline.add(Action::AnimateSymbol, line);
    // With boxes the line shows while its symbols animate; without them it follows. If the symbols
    // take 2 s and noBoxPayLineDuration is 1 s, a win lasts 2 s with boxes and 3 s without.
    if (timing().boxActive) {
        timeline.add(Action::ShowPayLine, line);
        timeline.wait(timing().ofRegularLine(line));
        timeline.add(Action::TerminatePayLine);
        timeline.add(Action::StopSymbolAnimations);
    } else {
        timeline.wait(timing().ofRegularLine(line));
        timeline.add(Action::ShowPayLine, line);
        timeline.add(Action::StopSymbolAnimations);
        timeline.wait(timing().noBoxPayLineDuration);
        timeline.add(Action::TerminatePayLine);
    }
}

void StandardPaylineAnimationHandler::addSpecial(PayLineTimeline& timeline, const PayLineVO& line, bool extraScatter,
                                                 bool isFreeSpin, bool& doublerAhead) const {
    const bool doubler = isDoubler(line);
    if (doubler) {
        timeline.updateWin(ApplyPendingWinType::UPDATE_HALF_DONT_APPLY);
        // Cleared before the later wins are queued, since they share this flag by reference.
        doublerAhead = false;
    }
    timeline.add(Action::AnimateSymbol, line);
    timeline.wait(timeOfSpecial(line));

    // The symbols of a doubler or an award animate on to the end.
    if (doubler) {
        timeline.updateWin();
    } else if (line.type == lobby::LineWinType::FREE_SPIN) {
        timeline.updateWin(shownBefore(doublerAhead));
        addAwardPopUp(timeline, line);
        if (extraScatter)
            addExtraScatterSequence(timeline);
    } else {
        timeline.add(Action::StopSymbolAnimations);
        // APPLY_WIN empties the pending win, so it is used only outside free spins and with no
        // doubler left to present.
        timeline.updateWin(doublerAhead || isFreeSpin ? shownBefore(doublerAhead) : ApplyPendingWinType::APPLY_WIN);
    }
}

void StandardPaylineAnimationHandler::addExtraScatterSequence(PayLineTimeline& timeline) const {
    timeline.wait(timing().ofPopUp(EXTRA_SCATTER_INTRO_DELAY_NAME));
    timeline.add(Action::StartExtraScatterPopUpSequence);
    timeline.wait(timing().ofPopUp(EXTRA_SCATTER_DURATION_DELAY_NAME));
    timeline.add(Action::StopExtraScatterPopUpSequence);
}

double StandardPaylineAnimationHandler::timeOfSpecial(const PayLineVO& line) const {
    // A time configured for the symbol itself wins over the shared special-symbol time, which in
    // turn wins over the general default.
    if (const auto own = timing().findSymbol(line.symbol))
        return *own;
    return line.specialSymbol ? timing().ofSymbol(SPECIAL_SYMBOL_DELAY_NAME) : timing().symbolAnimationDuration;
}

} // namespace korvane::game
