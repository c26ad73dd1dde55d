#pragma once

#include <string_view>

namespace korvane::game {

/// The button layers that a game screen gives a meaning to.
struct ButtonName {
    static constexpr std::string_view START = "buttonStart";
    static constexpr std::string_view MAX_BET = "buttonMaxBet";
    static constexpr std::string_view AUTO_PLAY = "buttonAutoPlay";
    static constexpr std::string_view GAMBLE = "buttonGamble";
    static constexpr std::string_view COLLECT = "buttonCollect";
    static constexpr std::string_view EXIT = "buttonExit";
    static constexpr std::string_view WIN_TABLE = "buttonWinTable";
    static constexpr std::string_view HELP = "buttonHelp";
    /// Every button whose name contains this is a sound toggle.
    static constexpr std::string_view SOUND = "buttonSound";
    static constexpr std::string_view BACKGROUND_SOUND = "buttonSoundBackground";
    static constexpr std::string_view PAY_TABLE_BACK = "buttonPayTableBack";
    static constexpr std::string_view PAY_TABLE_NEXT = "buttonPayTableNext";
    static constexpr std::string_view PAY_TABLE_PREVIOUS = "buttonPayTablePrevious";
};

/// The sound toggles that switch something other than all sounds.
struct SoundButtonType {
    static constexpr std::string_view BACKGROUND = ButtonName::BACKGROUND_SOUND;
};

/// The display layers that a game screen turns into particular displays.
struct DisplayLayerName {
    static constexpr std::string_view CREDITS = "displayCredits";
    static constexpr std::string_view WIN = "displayWin";
    static constexpr std::string_view LAST_WIN = "displayLastWin";
    static constexpr std::string_view TOTAL_BET = "displayTotalBet";
    static constexpr std::string_view SELECTED_LINES = "displaySelectedLines";
    static constexpr std::string_view GAME_ID = "displayGameID";
    static constexpr std::string_view INFO_BAR = "displayInfoBar";
    static constexpr std::string_view INFO_BAR_GAMBLE = "infoBarGamble";
    static constexpr std::string_view GAME_USERNAME = "gameUsername";
    static constexpr std::string_view POP_UP = "displayPopUp";
    static constexpr std::string_view FREE_SPIN_POP_UP = "freeSpinPopUp";
    static constexpr std::string_view SPECIAL_SYMBOL_POP_UP = "specialSymbolPopUp";
};

/// The image layers that the screens swap or keep hold of.
struct ImageLayerName {
    static constexpr std::string_view NORMAL_BACKGROUND = "normalBackground";
    static constexpr std::string_view FREE_BACKGROUND = "freeBackground";
    static constexpr std::string_view REELS_BORDER = "reelsBorder";
    static constexpr std::string_view REELS_BORDER_FREE_SPIN = "reelsBorderFreeSpin";
    static constexpr std::string_view DISPLAY_INFO_BAR = DisplayLayerName::INFO_BAR;
    static constexpr std::string_view DISPLAY_INFO_BAR_FREE_SPIN = "displayInfoBarFreeSpin";
    static constexpr std::string_view FRAME_BOXES_LOGIN = "frameBoxesLogin";
};

} // namespace korvane::game
