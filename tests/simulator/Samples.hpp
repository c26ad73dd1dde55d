#pragma once

#include <algorithm>
#include <string_view>

namespace korvane::test::simulator {

/// The sample games, in the menu's order.
inline constexpr std::string_view GAMES[] = {"quillora", "brisqen", "yolvani", "kestamor", "arvelmo", "ombrisk"};

/// The requests that play a round.
inline constexpr std::string_view PAID_ROUNDS[] = {"/slotgame/spin", "/bingogame/start"};
inline constexpr std::string_view FREE_ROUNDS[] = {"/slotgame/freespin", "/bingogame/freestart"};

/// The layers that a player looks for, by what they do in either kind of game.
struct Layers {
    static constexpr std::string_view START[] = {"buttonStart", "bingoButtonStart"};
    static constexpr std::string_view MAX_BET = "buttonMaxBet";
    static constexpr std::string_view AUTO_PLAY[] = {"buttonAutoPlay", "bingoButtonAutoStart"};
    static constexpr std::string_view EXIT[] = {"buttonExit", "bingoButtonExit"};
    static constexpr std::string_view QUICK_TIP = "bingoButtonQuickTip";
    static constexpr std::string_view GAMBLE = "buttonGamble";
    static constexpr std::string_view CLOSE_BOX = "buttonClosePopUp";
    static constexpr std::string_view CONFIRM_DOWNLOAD = "buttonConfirmDownloadGame";
};

template <std::size_t COUNT>
bool isOneOf(std::string_view name, const std::string_view (&names)[COUNT]) {
    return std::ranges::find(names, name) != std::end(names);
}

} // namespace korvane::test::simulator
