/*
 * Names the states of a number round as text constants, on top of those inherited from the base
 * game. States are compared by these texts, as the screen's mediator does with `GAME_STARTED`.
 */
#pragma once

#include "baseGame/model/vo/GameState.hpp"

#include <string_view>

namespace korvane::bingoGame {

/// The states of a number round, beside those that every game has.
struct BingoGameState : baseGame::BaseGameState {
    static constexpr std::string_view GAME_STARTED = "gameStarted";
    static constexpr std::string_view NUMBERS_AVAILABLE = "numbersAvailable";
    static constexpr std::string_view START_DISPLAYING_NUMBERS = "startDisplayingNumbers";
    static constexpr std::string_view WINNINGS_DISPLAY_COMPLETE = "winningsDisplayComplete";
    static constexpr std::string_view ASK_FOR_GAMBLE = "askForGamble";
    // The text is not the constant's own name, unlike that of `BONUS_RESUMED`.
    static constexpr std::string_view BONUS_STARTED = "gambleStarted";
    static constexpr std::string_view BONUS_RESUMED = "bonusResumed";
    static constexpr std::string_view GAME_ENDED = "gameEnded";
};

} // namespace korvane::bingoGame
