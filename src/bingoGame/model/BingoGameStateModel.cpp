/*
 * Sets up the order of a number round as a table. Each entry names a state, the states from which
 * it may be entered and the event raised on entering it. An ordinary round runs from the idle
 * through the start, the available numbers, their display and the winnings to its end, and back to
 * the idle.
 */
#include "bingoGame/model/BingoGameStateModel.hpp"

#include "game/signal/StateEvents.hpp"

#include <string>

namespace korvane::bingoGame {

// The idle event is also kept by reference for gameIdle(), so it has to outlive the model.
BingoGameStateModel::BingoGameStateModel(core::Logger& logger, core::FrameClock& clock,
                                         game::InitializeGame& initializeGame,
                                         baseGame::AutoPlayChanged& autoPlayChanged, BingoGameSuspended& suspended,
                                         BingoGameIdle& idle, game::FreeSpinResumed& freeSpinResumed,
                                         BingoBonusResumed& bonusResumed, BingoGameStarted& started,
                                         BingoNumbersAvailable& numbersAvailable,
                                         BingoStartDisplayingNumbers& displaying,
                                         BingoWinningsDisplayComplete& winnings, BingoAskForGamble& askForGamble,
                                         BingoStartBonus& startBonus, BingoGameEnded& roundEnded)
    : BaseGameStateModel(baseGame::GameStateModelName::BINGO, logger, clock, initializeGame, autoPlayChanged,
                         suspended),
      _gameIdle(idle) {
    using S = BingoGameState;
    // ASK_FOR_GAMBLE is no direct origin of the idle; the hook names the state that lies between
    // them.
    declareState(S::GAME_IDLE, {S::GAME_ENDED, S::GAME_SUSPENDED}, &idle)
        .addHook(S::ASK_FOR_GAMBLE, {std::string(S::GAME_ENDED)});
    declareState(S::FREE_SPIN_RESUMED, {S::GAME_IDLE}, &freeSpinResumed);
    declareState(S::BONUS_RESUMED, {S::GAME_IDLE}, &bonusResumed);
    // A start comes from the idle or from a resumed series. From the gamble two states lie
    // between, the round's end and the idle, listed in the order in which they are passed.
    declareState(S::GAME_STARTED, {S::GAME_IDLE, S::FREE_SPIN_RESUMED}, &started)
        .addHook(S::ASK_FOR_GAMBLE, {std::string(S::GAME_ENDED), std::string(S::GAME_IDLE)});
    declareState(S::NUMBERS_AVAILABLE, {S::GAME_STARTED}, &numbersAvailable);
    declareState(S::START_DISPLAYING_NUMBERS, {S::NUMBERS_AVAILABLE}, &displaying);
    declareState(S::WINNINGS_DISPLAY_COMPLETE, {S::START_DISPLAYING_NUMBERS}, &winnings);
    declareState(S::ASK_FOR_GAMBLE, {S::WINNINGS_DISPLAY_COMPLETE, S::START_DISPLAYING_NUMBERS, S::BONUS_RESUMED},
                 &askForGamble);
    declareState(S::BONUS_STARTED, {S::WINNINGS_DISPLAY_COMPLETE, S::ASK_FOR_GAMBLE, S::BONUS_RESUMED}, &startBonus);
    // The display leads here directly when there is nothing to show. The idle is an origin too,
    // for a resumed series whose last round has already been played.
    declareState(
        S::GAME_ENDED,
        {S::WINNINGS_DISPLAY_COMPLETE, S::START_DISPLAYING_NUMBERS, S::BONUS_STARTED, S::ASK_FOR_GAMBLE, S::GAME_IDLE},
        &roundEnded);
}

} // namespace korvane::bingoGame
