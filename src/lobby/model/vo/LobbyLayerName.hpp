#pragma once

#include <string_view>

namespace korvane::lobby {

/// The layers that the menu and the boxes look for. The boxes' own names are in NotificationName.
struct LobbyLayerName {
    static constexpr std::string_view NEXT_PAGE = "nextPage";
    static constexpr std::string_view PREVIOUS_PAGE = "previousPage";
    static constexpr std::string_view BALANCE = "lobbyBalance";
    static constexpr std::string_view USERNAME = "lobbyUsername";
    static constexpr std::string_view INFO = "buttonInfo";
    static constexpr std::string_view LIKE_US = "buttonLikeUs";
    static constexpr std::string_view SETTINGS = "buttonSettings";
    static constexpr std::string_view BUY_CREDIT = "buttonBuyCredit";
    static constexpr std::string_view BUTTON_POPUP_FREECOINS = "buttonShowPopUpFreeCoins";
    static constexpr std::string_view BUTTON_COLLECTBONUS = "buttonCollectBonus";
    static constexpr std::string_view BUTTON_SCOREBOARD = "buttonScoreBoard";
    static constexpr std::string_view BUTTON_LOGOUT = "buttonLogout";
    static constexpr std::string_view BUTTON_SEND_TO_SERVER = "buttonSendToServer";
    static constexpr std::string_view BUTTON_DOWNLOAD_OVERLAY = "buttonDownloadOverlay";
    static constexpr std::string_view BUTTON_DOWNLOAD_GAME = "buttonDownloadGame";

    static constexpr std::string_view BUTTON_CLOSE_POPUP = "buttonClosePopUp";
    static constexpr std::string_view NOTIFICATION_TEXT = "notificationText";
    static constexpr std::string_view BUTTON_CONFIRM_DOWNLOAD_GAME = "buttonConfirmDownloadGame";
    static constexpr std::string_view GAME_PICTURE = "gamePicture";
    static constexpr std::string_view TEXT_VERSION_NUMBER = "textVersionNumber";
    static constexpr std::string_view BUTTON_SUPPORT = "buttonSupport";
    static constexpr std::string_view BUTTON_TERMS = "buttonTerms";
    static constexpr std::string_view BUTTON_PRIVACY_POLICY = "buttonPrivacyPolicy";
    static constexpr std::string_view BUTTON_INVITE_FRIENDS = "buttonInviteFriends";
    static constexpr std::string_view BUTTON_SHARE_ON_WALL = "buttonShareFreeCoins";
    static constexpr std::string_view CASHIER_GET_PIN = "getCashierPin";
    static constexpr std::string_view BUTTON_RESTORE_IN_APP_PURCHASE = "buttonRestoreInAppPurchase";
};

/// The layers that the start screen and its password form look for.
struct LoginScreenLayerName {
    static constexpr std::string_view BACKGROUND = "normalBackground";
    static constexpr std::string_view GUEST_LOGIN = "buttonGuestLogin";
    static constexpr std::string_view FACEBOOK_LOGIN = "facebookLogin";
    static constexpr std::string_view LANGUAGE = "languageArray";
    static constexpr std::string_view USERNAME = "textUsername";
    static constexpr std::string_view PASSWORD = "textPassword";
    static constexpr std::string_view LOGIN_FRAME_BOX = "frameBoxesLogin";
    static constexpr std::string_view LOGIN = "buttonLogin";
    static constexpr std::string_view CLOSE_LOGIN = "closeLogin";
};

struct LobbyTextureName {
    /// A game's picture is its id followed by this.
    static constexpr std::string_view GAME_BUTTON_IMAGE_SUFFIX = "GameButton";
};

} // namespace korvane::lobby
