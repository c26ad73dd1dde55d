/*
 * Handles the clicks that change the bet and the played lines, and draws or hides pay lines. A bet
 * click goes through stepBet to CreditModel, which holds both the bet and the line count. A line
 * click first changes the count, then builds a display request from the new count in the form that
 * RequestPayLineDisplayCommand takes. The line commands share PayLineModel, whose selector
 * collection remembers which request is on show.
 */
#include "game/command/Bets.hpp"

#include "game/model/FreeSpinModel.hpp"
#include "game/model/PayLineModel.hpp"
#include "game/model/SlotGameStateModel.hpp"
#include "game/model/vo/Credits.hpp"
#include "game/model/vo/PayLine.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "game/signal/InputEvents.hpp"
#include "game/signal/PayLineEvents.hpp"
#include "lobby/model/CreditModel.hpp"

#include <numeric>

namespace korvane::game {
namespace {

constexpr std::string_view SELECTED_LINES_DISPLAY = "fullDisplay";

bool betweenSpins(const ISlotGameStateModel& state) {
    return state.state() == SlotGameState::GAME_IDLE || state.state() == SlotGameState::ASK_FOR_GAMBLE;
}

} // namespace

void stepBet(lobby::CreditModel& credits, const BetClickedVO& click) {
    const bool cycles = click.type.empty();
    if (cycles && credits.betPerLine() == credits.maxBetPerLine())
        credits.decreaseBetPerLine(true);
    else if (cycles || click.type == SelectorType::INCREASE)
        credits.increaseBetPerLine();
    else if (click.type == SelectorType::DECREASE)
        credits.decreaseBetPerLine();
}

void SlotBetClickedCommand::execute() const {
    stepBet(credits, click);
}

void MaxBetClickedCommand::execute() const {
    if (credits.betPerLine() != credits.maxBetPerLine())
        credits.increaseBetPerLine(true);
    // In any other state the click still raises the bet but starts no spin.
    if (state.state() == SlotGameState::GAME_IDLE)
        startClicked.dispatch();
}

bool LinesClickedGuard::approve() const {
    return !state.autoPlay() && !freeSpins.active() && betweenSpins(state);
}

void LinesClickedCommand::execute() const {
    payLines.resetPayLines();
    changeLines();

    // Lines count from 0, so 3 selected lines give 0, 1, 2. The count is read after changeLines,
    // which may have altered it.
    std::vector<int> selected(credits.linesSelected());
    std::iota(selected.begin(), selected.end(), 0);
    requestDisplay.dispatch(
        {.payLines = std::move(selected), .name = std::string(SELECTED_LINES_DISPLAY), .clearPrevious = true});
}

// A direct click carries zero-based lines and the first one decides: 4 selects 5 lines. An empty
// list, or a first line at or past the maximum, changes nothing.
void LinesClickedCommand::changeLines() const {
    const std::vector<int>& held = click.holderPayLines;
    if (click.type == LinesClickedType::CIRCULAR)
        credits.circularLinesIncrease();
    else if (click.type == LinesClickedType::INCREASE)
        credits.increaseLinesSelected();
    else if (click.type == LinesClickedType::DECREASE)
        credits.decreaseLinesSelected();
    else if (click.type == LinesClickedType::DIRECT && !held.empty() && held.front() < credits.maxNumberOfLines)
        credits.changeLinesSelected(held.front() + 1);
}

void RequestPayLineDisplayCommand::execute() const {
    if (!betweenSpins(state))
        return;
    payLines.removeLines();

    auto& selection = payLines.payLineSelectorCollection;
    // Read before the clear below, which would lose the answer. A repeated name hides its lines
    // unless clearPrevious is set, as LinesClickedCommand sets it to have its lines drawn again.
    const bool wasShown = !request.clearPrevious && selection.contains(request.name);
    selection.clear();
    if (wasShown)
        return;
    selection.insert(request.name);
    for (const int line : request.payLines)
        payLines.showLine(line);
}

} // namespace korvane::game
