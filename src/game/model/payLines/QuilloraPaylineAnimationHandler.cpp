/*
 * Turns a spin's wins into a timeline of queued actions and waits, which is handed over for
 * playing only once complete. Regular wins are queued while the result is read; the others are set
 * aside and follow the joint display of the lines. The doublerAhead flag passes through both
 * helpers, so each win update depends on whether a doubler is still to come.
 */
#include "game/model/payLines/QuilloraPaylineAnimationHandler.hpp"

#include "lobby/model/vo/Vocabulary.hpp"

#include <algorithm>

namespace korvane::game {
namespace {

constexpr std::size_t MAX_SPECIAL_LINES = 2;
/// Of two special wins, this symbol's comes last.
constexpr std::string_view LAST_SPECIAL_SYMBOL = "M";

} // namespace

void QuilloraPaylineAnimationHandler::animate(const std::vector<PayLineVO>& result, bool, bool) {
    PayLineTimeline timeline;
    std::vector<PayLineVO> drawn;
    std::vector<PayLineVO> special;
    for (const PayLineVO& line : result) {
        // A regular win with a negative index still animates here, but it has no line to draw
        // later.
        if (line.line < 0 && !isRegularKind(line)) {
            special.push_back(line);
            continue;
        }
        timeline.add(Action::AnimateSymbol, line);
        timeline.wait(timing().ofRegularLine(line));
        timeline.add(Action::StopSymbolAnimations);
        if (line.line >= 0)
            drawn.push_back(line);
    }
    // With three or more special wins none is presented, and a doubler among them does not count
    // as ahead.
    const bool presented = special.size() <= MAX_SPECIAL_LINES;
    bool doublerAhead = presented && std::ranges::any_of(special, isDoubler);
    if (!drawn.empty())
        addAllLines(timeline, drawn, doublerAhead);

    if (special.empty()) {
        timeline.updateWin();
    } else if (presented) {
        // Reversing is enough because at most two wins get here: M, S becomes S, M, while S, M
        // stays as it is.
        if (special.front().symbol == LAST_SPECIAL_SYMBOL)
            std::ranges::reverse(special);
        for (const PayLineVO& line : special)
            addSpecial(timeline, line, doublerAhead);
    }
    play(std::move(timeline));
}

void QuilloraPaylineAnimationHandler::addAllLines(PayLineTimeline& timeline, const std::vector<PayLineVO>& lines,
                                                  bool doublerAhead) const {
    timeline.updateWin(shownBefore(doublerAhead));
    for (const PayLineVO& line : lines)
        timeline.add(Action::ShowPayLine, line);
    timeline.wait(timing().noBoxPayLineDuration);
    timeline.add(Action::RemoveLines);
}

void QuilloraPaylineAnimationHandler::addSpecial(PayLineTimeline& timeline, const PayLineVO& line,
                                                 bool& doublerAhead) const {
    const bool award = line.type == lobby::LineWinType::FREE_SPIN;
    const bool doubler = isDoubler(line);
    if (!award && !doubler)
        return;
    if (doubler) {
        timeline.updateWin(ApplyPendingWinType::UPDATE_HALF_DONT_APPLY);
        // Must be cleared before the update that follows the symbols, which would otherwise still
        // treat the doubler as ahead.
        doublerAhead = false;
    }
    timeline.add(Action::AnimateSymbol, line);
    timeline.wait(timing().ofSymbol(line.symbol));
    timeline.add(Action::StopSymbolAnimations);
    timeline.updateWin(shownBefore(doublerAhead));
    if (award)
        addAwardPopUp(timeline, line);
}

} // namespace korvane::game
