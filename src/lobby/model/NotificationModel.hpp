#pragma once

#include "core/Scope.hpp"
#include "lobby/model/vo/LobbyScreenName.hpp"

#include <string_view>

namespace korvane::lobby {

struct ShowNotification;

/// The one way to open a box of the lobby.
class NotificationModel {
public:
    explicit NotificationModel(ShowNotification& showNotification);

    void showNotificationMessage(std::string_view message) { raise(NotificationName::MESSAGE, message); }
    /// A message that the player cannot close. Hiding it takes the message box away, whatever that shows.
    void showLoading(std::string_view message, bool show = true) { raise(NotificationName::LOADING, message, show); }
    /// Takes such a message away, but leaves any notice that has replaced it.
    void hideLoadingIfShown();
    void showPopUpConfirmDownloadGame(std::string_view message) { raise(NotificationName::CONFIRM_DOWNLOAD, message); }
    void showCashier(std::string_view message) { raise(NotificationName::CASHIER, message); }
    void showInfo() { raise(NotificationName::INFO); }
    void showSettings() { raise(NotificationName::SETTINGS); }
    void showPopUpFreeCoins() { raise(NotificationName::FREE_COINS); }
    void showBuyCredit() { raise(NotificationName::SHOP_CREDITS); }
    void showPopUpScoreBoard() { raise(NotificationName::SCORE_BOARD); }

private:
    void raise(std::string_view name, std::string_view message = {}, bool display = true);

    ShowNotification& _showNotification;
    bool _loadingShown = false;
    core::Scope _scope;
};

} // namespace korvane::lobby
