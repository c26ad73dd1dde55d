#pragma once

#include "baseGame/model/vo/GameState.hpp"

#include <string_view>

namespace korvane::game {

/// The states of a slot round, beside those that every game has.
struct SlotGameState : baseGame::BaseGameState {
    static constexpr std::string_view GAME_STARTED = "gameStarted*";
    static constexpr std::string_view GAME_ENDED = "gameEnded*";
    static constexpr std::string_view STOP_AVAILABLE = "stopAvailable*";
    static constexpr std::string_view REELS_STOPPED = "reelsStopped*";
    static constexpr std::string_view PAYLINES = "payLines*";
    static constexpr std::string_view BONUS = "bonus*";
    static constexpr std::string_view ASK_FOR_GAMBLE = "askForGamble*";
    /// Only a name: free spins pass through the ordinary states.
    static constexpr std::string_view FREE_SPIN_STARTED = "freeSpinStarted*";
    static constexpr std::string_view BONUS_RESUMED = "gambleResumed*";
    static constexpr std::string_view SPECIAL_REEL_STATE_START = "specialReelStateStart*";
    static constexpr std::string_view SPECIAL_REEL_STATE_END = "specialReelStateEnd*";
    /// Passed through to enter idle again from idle.
    static constexpr std::string_view RESTART_GAME_IDLE = "restartGameIdle*";
};

} // namespace korvane::game
