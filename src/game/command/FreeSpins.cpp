/*
 * Shows the messages of a free spin series and moves the round on after its pop-up. The texts come
 * from GameLocaleModel and their numbers from FreeSpinModel. The pop-up text is stored in the
 * locale model before it is dispatched, and the state that follows depends on the kind of game.
 */
#include "game/command/FreeSpins.hpp"

#include "baseGame/model/IBaseGameStateModel.hpp"
#include "baseGame/model/vo/GameState.hpp"
#include "bingoGame/model/vo/BingoGameState.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "game/signal/PayLineEvents.hpp"
#include "lobby/model/vo/Messages.hpp"

namespace korvane::game {

using lobby::GameMessageID;
using lobby::GameMessageWildChar;

void showFreeSpinCount(GameLocaleModel& locale, const FreeSpinModel& freeSpins, QueueOptions options) {
    // The coming spin is not yet in played(): with 2 played of 10 won, the message gets 3 and 10.
    locale.showInfo(GameMessageID::FREE_SPIN_START,
                    {{GameMessageWildChar::FREE_SPIN_PLAYED, std::to_string(freeSpins.played() + 1)},
                     {GameMessageWildChar::FREE_SPIN_TOTAL_WON, std::to_string(freeSpins.freeSpinTotalWon())}},
                    options);
}

void FreeSpinResumedCommand::execute() const {
    const auto resumed = locale.infoEntry(GameMessageID::FREE_SPIN_RESUMED);
    if (!resumed)
        return showFreeSpinCount(locale, freeSpins);
    locale.addMessageToQueue(resumed->message,
                             {.duration = resumed->duration, .clear = resumed->clear, .repeat = resumed->repeat});
    // Unlike the default options, these do not ask for a clear, since the resumed message has just
    // been queued and should stay.
    showFreeSpinCount(locale, freeSpins, {.duration = resumed->duration, .repeat = resumed->repeat});
}

void DisplayGamePopUpCommand::execute() const {
    const auto id = freeSpins.played() == 0 ? GameMessageID::FREE_SPIN_WIN : GameMessageID::FREE_SPIN_MORE_WIN;
    locale.popUpMessage =
        locale.popUpText(id, {{GameMessageWildChar::FREE_SPIN_WON, std::to_string(freeSpins.freeSpinWon())}});
    // Without a text for the id, no pop-up is announced.
    if (locale.popUpMessage)
        showMessage.dispatch({*locale.popUpMessage});
}

void FreeSpinPopUpAnimationFinishedCommand::execute() const {
    using bingoGame::BingoGameState;
    // A slot game moves on from whatever state it is in, a bingo game only from the end of its
    // winnings display.
    if (state.name() == baseGame::GameStateModelName::SLOT)
        state.changeState(SlotGameState::ASK_FOR_GAMBLE);
    else if (state.state() == BingoGameState::WINNINGS_DISPLAY_COMPLETE)
        state.changeState(BingoGameState::GAME_ENDED);
}

} // namespace korvane::game
