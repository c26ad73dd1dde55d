#include "lobby/model/NotificationModel.hpp"

#include "lobby/signal/LobbyEvents.hpp"

namespace korvane::lobby {

void NotificationModel::raise(std::string_view name, std::string_view message, bool display) {
    _showNotification.dispatch({.name = std::string(name), .display = display, .message = std::string(message)});
}

} // namespace korvane::lobby
