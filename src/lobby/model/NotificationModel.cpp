#include "lobby/model/NotificationModel.hpp"

#include "lobby/signal/LobbyEvents.hpp"

namespace korvane::lobby {

NotificationModel::NotificationModel(ShowNotification& showNotification) : _showNotification(showNotification) {
    showNotification.add(_scope, [this](const ShowNotificationVO& box) {
        if (!box.display || box.name == NotificationName::MESSAGE)
            _loadingShown = false;
        else if (box.name == NotificationName::LOADING)
            _loadingShown = true;
    });
}

void NotificationModel::hideLoadingIfShown() {
    if (_loadingShown)
        showLoading("", false);
}

void NotificationModel::raise(std::string_view name, std::string_view message, bool display) {
    _showNotification.dispatch({.name = std::string(name), .display = display, .message = std::string(message)});
}

} // namespace korvane::lobby
