#pragma once

#include <string_view>

namespace korvane::lobby {

/// Ids of the lobby locale's notification texts.
struct LobbyMessageID {
    static constexpr std::string_view NO_CONNECTION = "noConnection";
    static constexpr std::string_view GAMES_DISABLED = "gamesDisabled";
    static constexpr std::string_view LOGIN_DISABLED = "loginDisabled";
    static constexpr std::string_view GAME_RESUMED = "gameResumed";
    static constexpr std::string_view SPIN_TIMEOUT = "spinTimeout";
    static constexpr std::string_view LOGIN_FAILED = "loginFailed";
    static constexpr std::string_view USERNAME_MISSING = "usernameMissing";
    static constexpr std::string_view PASSWORD_MISSING = "passwordMissing";
    static constexpr std::string_view OTHER_USER_LOG_IN = "otherUserLogIn";
    static constexpr std::string_view GAME_REPLY_UNUSABLE = "gameReplyUnusable";
    static constexpr std::string_view ROUND_REFUSED = "roundRefused";
    static constexpr std::string_view POP_UP_CASHIER = "popUpCashierPin";
    static constexpr std::string_view FORCE_LOGOUT = "forceLogout";
    static constexpr std::string_view CONFIRM_DOWNLOAD = "downloadingGame";
    static constexpr std::string_view ERROR_GAME_DOWNLOAD_FAILED = "errorGameDownloadFailed";
    static constexpr std::string_view ERROR_DISK_FULL = "errorDiskFull";
    static constexpr std::string_view POST_ON_WALL_READY = "postOnWallReady";
    static constexpr std::string_view INVITE_FRIEDS_READY = "inviteFriendsReady";
};

/// What the lobby and a running game both say, in any language, when the account may not play.
inline constexpr std::string_view GAMES_DISABLED_NOTICE =
    "Games disabled for this account. Please contact your administrator";

/// Placeholders in lobby texts. Only the first occurrence of each is replaced.
struct LobbyMessageWildChar {
    static constexpr std::string_view GAME_ID = "%gameId";
    static constexpr std::string_view GAME_NAME = "%gameName";
    static constexpr std::string_view DATE_BROKEN = "%dateBroken";
    static constexpr std::string_view HOURS = "%hours";
    static constexpr std::string_view MINUTES = "%minutes";
};

/// Ids of a game locale's info-bar and pop-up texts.
struct GameMessageID {
    static constexpr std::string_view GAME_IDLE = "gameIdle";
    static constexpr std::string_view SPIN_START = "spinStart";
    static constexpr std::string_view NO_WIN = "noWin";
    static constexpr std::string_view GAMBLE_AVAILABLE = "gambleAvailable";
    static constexpr std::string_view LINE_WIN = "lineWin";
    static constexpr std::string_view SCATTER_WIN = "scatterWin";
    static constexpr std::string_view SCATTER_WIN_NO_CREDITS = "scatterWinNoCredits";
    static constexpr std::string_view NO_CREDITS = "noCredits";
    static constexpr std::string_view DOUBLER_WIN = "doublerWin";
    static constexpr std::string_view GAMBLE_STARTED = "gambleStarted";
    static constexpr std::string_view GAMBLE_ENDED = "gambleEnded";
    static constexpr std::string_view GAMBLE_WIN = "gambleWin";
    static constexpr std::string_view AUTO_PLAY = "autoPlay";
    static constexpr std::string_view FREE_SPIN_WIN = "freeSpinWin";
    static constexpr std::string_view FREE_SPIN_START = "freeSpinStart";
    static constexpr std::string_view FREE_SPIN_MORE_WIN = "freeSpinMoreWin";
    static constexpr std::string_view FREE_SPIN_RESUMED = "freeSpinResumed";
    static constexpr std::string_view SPECIAL_SYMBOL_WIN = "specialSymbolWin";
    static constexpr std::string_view BINGO_GAME_STARTED = "gameStarted";
    static constexpr std::string_view BINGO_WIN = "bingoWin";
    static constexpr std::string_view SPECIAL_WIN = "specialWin";
    static constexpr std::string_view LAST_WIN = "lastWin";
};

/// Placeholders in game texts.
struct GameMessageWildChar {
    static constexpr std::string_view LINE = "%line";
    static constexpr std::string_view LINE_WIN = "%lineWin";
    static constexpr std::string_view FREE_SPIN_WON = "%freeSpinWon";
    static constexpr std::string_view NUM_SCATTER = "%numScatter";
    static constexpr std::string_view TOTAL_WIN = "%totalWin";
    static constexpr std::string_view SYMBOL = "%symbol";
    static constexpr std::string_view SYMBOLS_WON = "%symWon";
    static constexpr std::string_view FREE_SPIN_LEFT = "%freeSpinLeft";
    static constexpr std::string_view FREE_SPIN_PLAYED = "%freeSpinPlayed";
    static constexpr std::string_view FREE_SPIN_TOTAL_WON = "%freeSpinTotalWon";
    static constexpr std::string_view BINGO_CREDIT_WIN = "%bingoCreditWin";
    static constexpr std::string_view BINGO_NUMBER_WIN = "%bingoNumberWin";
    static constexpr std::string_view BINGO_POWER_NUMBER = "%powerNumber";
    static constexpr std::string_view BINGO_POWER_CREDITS = "%powerCredits";
    static constexpr std::string_view LAST_WIN = "%lastWin";
};

} // namespace korvane::lobby
