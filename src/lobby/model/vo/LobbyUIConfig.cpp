#include "lobby/model/vo/LobbyUIConfig.hpp"

#include <algorithm>
#include <stdexcept>

namespace korvane::lobby {

const std::vector<ui::UILayerVO>& LobbyUIConfigVO::getNotification(std::string_view name) const {
    const auto box = std::ranges::find(notification, name, &UINotificationVO::name);
    if (box == notification.end())
        throw std::runtime_error("Notification UI Layer Missing for itemName: " + std::string(name));
    return box->notificationUI;
}

} // namespace korvane::lobby
