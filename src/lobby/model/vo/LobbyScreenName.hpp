#pragma once

#include <string_view>

namespace korvane::lobby {

struct LobbyScreenName {
    static constexpr std::string_view LOBBY = "lobby";
    static constexpr std::string_view GAME_MENU = "menu";
    static constexpr std::string_view GAME = "game";
    static constexpr std::string_view DEPOSITOR = "depositorService";
};

/// The boxes that ShowNotification opens.
struct NotificationName {
    static constexpr std::string_view MESSAGE = "notificationMessage";
    /// The message box without its close button.
    static constexpr std::string_view LOADING = "notificationLoading";
    static constexpr std::string_view INFO = "popUpInfo";
    static constexpr std::string_view CONFIRM_DOWNLOAD = "popUpConfirmDownload";
    static constexpr std::string_view SETTINGS = "popUpSettings";
    static constexpr std::string_view FREE_COINS = "popUpFreeCoins";
    static constexpr std::string_view SHOP_CREDITS = "popUpShopCredits";
    static constexpr std::string_view SCORE_BOARD = "popUpScoreBoard";
    static constexpr std::string_view CASHIER = "popUpCashier";
};

} // namespace korvane::lobby
