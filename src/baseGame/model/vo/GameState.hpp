#pragma once

#include "core/Record.hpp"

#include <string_view>

namespace korvane::baseGame {

/// The states that both kinds of game have. The asterisk belongs to each name.
struct BaseGameState {
    static constexpr std::string_view GAME_IDLE = "gameIdle*";
    static constexpr std::string_view GAME_SUSPENDED = "gameSuspended*";
    static constexpr std::string_view FREE_SPIN_RESUMED = "freeSpinResumed*";
    /// As a state's source: any state.
    static constexpr std::string_view WILD_CARD = "*";
};

struct GameStateModelName {
    static constexpr std::string_view SLOT = "slot";
    static constexpr std::string_view BINGO = "bingo";
};

struct AutoPlayVO {
    bool active = false;
};
BOOST_DESCRIBE_STRUCT(AutoPlayVO, (), (active))

} // namespace korvane::baseGame
