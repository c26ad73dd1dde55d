/*
 * Leads a won spin through its presentation and feeds the win display and the info bar. Each phase
 * waits for the one before to report its end: a swap to expanded symbols if there are any, the pay
 * lines, then the swap back. The expanded positions in SlotReelsModel link the phases, since they
 * decide whether a swap back is due. Both ways out of the presentation end in
 * TransitionFromPaylinesCommand.
 */
#include "game/command/Wins.hpp"

#include "core/CommandMap.hpp"
#include "core/Logger.hpp"
#include "core/Text.hpp"
#include "game/command/RoundEnd.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "game/model/PayLineModel.hpp"
#include "game/model/SlotConfigModel.hpp"
#include "game/model/SlotGameStateModel.hpp"
#include "game/model/SlotReelsModel.hpp"
#include "game/model/vo/PayLine.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "game/model/vo/Symbols.hpp"
#include "game/signal/ReelEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "lobby/model/vo/Vocabulary.hpp"

namespace korvane::game {

void SpecialReelStateStartCommand::execute() const {
    // If no positions are stored, an empty set goes out instead, so the event is raised in either
    // case.
    applyNewSymbols.dispatch(reels.specialReelStateSymbolPositionsVO.value_or(ReelPositions()));
}

void SpecialReelStateEndCommand::execute() const {
    // ReelsStoppedCommand enters the special state whenever these positions are set, so they must
    // be gone before the next spin's reels stop.
    reels.specialReelStateSymbolPositionsVO.reset();
}

// The same report ends both swaps, so the current state tells them apart: after the swap in come
// the lines, after the swap back the way out. In any other state the report has no effect.
void SymbolsApplyFinishedCommand::execute() const {
    if (state.state() == SlotGameState::SPECIAL_REEL_STATE_START)
        state.changeState(SlotGameState::PAYLINES);
    else if (state.state() == SlotGameState::SPECIAL_REEL_STATE_END)
        commands.execute<TransitionFromPaylinesCommand>();
}

void PayLinesStartedCommand::execute() const {
    payLines.startPayLines();
}

void PayLinesEndedCommand::execute() const {
    const auto& expanded = reels.specialReelStateSymbolPositionsVO;
    // Positions that are set but empty count as nothing to swap back.
    if (expanded && !expanded->empty())
        state.changeState(SlotGameState::SPECIAL_REEL_STATE_END);
    else
        commands.execute<TransitionFromPaylinesCommand>();
}

// Two of the kinds only pass an amount to setWin: with 500 pending, the full kind passes 500 and
// the half kind 250. A kind not listed here changes nothing.
void ApplyPendingWinCommand::execute() const {
    if (update.winType == ApplyPendingWinType::UPDATE_WIN_DONT_APPLY)
        credits.setWin(credits.pendingWin);
    else if (update.winType == ApplyPendingWinType::UPDATE_HALF_DONT_APPLY)
        credits.setWin(credits.pendingWin / 2);
    else if (update.winType == ApplyPendingWinType::APPLY_WIN)
        credits.applyPendingWin();
}

void DisplayPayLineMessageCommand::execute() const {
    using lobby::GameMessageWildChar;
    const Placeholder win{GameMessageWildChar::LINE_WIN, currency.formatByModel(static_cast<double>(line.win))};
    // The type is tested before the amount, so a doubler gets its message even with a win of 0.
    // Any other line without a win leaves the info bar as it is.
    if (line.type == lobby::LineWinType::DOUBLER) {
        locale.showInfo(lobby::GameMessageID::DOUBLER_WIN, {win});
    } else if (line.win != 0) {
        locale.showInfo(lobby::GameMessageID::LINE_WIN,
                        {{GameMessageWildChar::SYMBOL, core::upperCase(symbolName())},
                         {GameMessageWildChar::SYMBOLS_WON, std::to_string(line.symbolsWon())},
                         win});
    }
}

// Falls back step by step: the display name, then the configured name, then the raw id.
std::string DisplayPayLineMessageCommand::symbolName() const {
    const auto symbols = config.symbolsConfig();
    if (const SymbolConfigVO* symbol = symbols ? symbols->getSymbolByID(line.symbol) : nullptr)
        return symbol->displayName.empty() ? symbol->name : symbol->displayName;
    // Reached both without a symbol configuration and with an unknown id. The message then shows
    // the id, so the win is still announced.
    logger.warn("The game's configuration has no symbol with the id \"{}\"", line.symbol);
    return line.symbol;
}

void StartSpecialSymbolPopUpSequenceCommand::execute() const {
    // Without its text the pop-up still has to show which symbol was drawn.
    freeSpins.initiateSpecialSymbolPopUp({locale.popUpText(lobby::GameMessageID::SPECIAL_SYMBOL_WIN).value_or("")});
}

} // namespace korvane::game
