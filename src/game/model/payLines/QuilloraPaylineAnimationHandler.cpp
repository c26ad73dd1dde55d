#include "game/model/payLines/QuilloraPaylineAnimationHandler.hpp"

#include "lobby/model/vo/Vocabulary.hpp"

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
    if (!drawn.empty())
        addAllLines(timeline, drawn);

    if (special.empty()) {
        timeline.updateWin();
    } else if (special.size() <= MAX_SPECIAL_LINES) {
        if (special.front().symbol == LAST_SPECIAL_SYMBOL)
            std::ranges::reverse(special);
        for (const PayLineVO& line : special)
            addSpecial(timeline, line);
    }
    play(std::move(timeline));
}

void QuilloraPaylineAnimationHandler::addAllLines(PayLineTimeline& timeline,
                                                  const std::vector<PayLineVO>& lines) const {
    timeline.updateWin();
    for (const PayLineVO& line : lines)
        timeline.add(Action::ShowPayLine, line);
    timeline.wait(timing().noBoxPayLineDuration);
    timeline.add(Action::RemoveLines);
}

void QuilloraPaylineAnimationHandler::addSpecial(PayLineTimeline& timeline, const PayLineVO& line) const {
    const bool award = line.type == lobby::LineWinType::FREE_SPIN;
    const bool doubler = line.type == lobby::LineWinType::DOUBLER;
    if (!award && !doubler)
        return;
    if (doubler)
        timeline.updateWin(ApplyPendingWinType::UPDATE_HALF_DONT_APPLY);
    timeline.add(Action::AnimateSymbol, line);
    timeline.wait(timing().ofSymbol(line.symbol));
    timeline.add(Action::StopSymbolAnimations);
    timeline.updateWin();
    if (award)
        addAwardPopUp(timeline, line);
}

} // namespace korvane::game
